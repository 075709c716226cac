/*
 * Builds a hint dialog from scene text and checks how it is wired, without opening the dialog or
 * pressing a button. The text becomes nodes, scripts and references; the test then compares the
 * references with nodes found by path and lists the calls authored on the four buttons. Identity
 * is compared, so a reference that landed on another node of the same type would fail too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hints/HintAnswerButton.h"
#include "hints/HintNoButton.h"
#include "hints/HintYesButton.h"
#include "platform/TextLabel.h"
#include "platform/scene/SceneFixture.h"
#include "stage/TamselHintDialog.h"
#include "support/ScriptButton.h"

namespace quindle::testing {
namespace {

// The hint dialog as the game's scene authors it.
constexpr const char* kHintDialog = R"(
nodes:
  - name: HintDialog
    components:
      - type: TamselHintDialog
        confirmHintUI: ConfirmHintUI
        hintUI: HintUI
        hintText: HintUI/HintText
        answerText: HintUI/AnswerText
        answerButton: HintUI/HintAnswerButton
        closeButton: HintUI/HintCloseButton
    children:
      - name: ConfirmHintUI
        children:
          - name: HintYesButton
            components:
              - {type: HintYesButton, hintDialog: /HintDialog}
              - type: Button
                onClick: [{script: HintYesButton, method: OnClicked}]
          - name: HintNoButton
            components:
              - type: HintNoButton
              - type: Button
                onClick: [{script: HintNoButton, method: OnClicked}]
      - name: HintUI
        children:
          - name: HintText
            components: [{type: TextLabel}]
          - name: AnswerText
            components: [{type: TextLabel}]
          - name: HintAnswerButton
            components:
              - {type: HintAnswerButton, answerText: ../AnswerText}
              - type: Button
                onClick: [{script: HintAnswerButton, method: OnClicked}]
          - name: HintCloseButton
            components:
              - type: HintNoButton
              - type: Button
                onClick:
                  - {script: HintNoButton, method: OnClicked}
                  # a scene may also ask the dialog for the hint straight away
                  - {node: /HintDialog, script: HintDialog, method: ShowHint}
)";

class HintDialogSceneTest : public SceneFixture {};

TEST_F(HintDialogSceneTest, TheDialogsFieldsAndButtonsAreAuthoredByTheirOwnNames) {
  SceneBuild build = Build(kHintDialog);
  // Stops here on a problem, since the lines below dereference what they look up and would crash
  // on a scene that was only partly built.
  ASSERT_THAT(build.problems, ::testing::IsEmpty());
  Node& root = *build.roots.at(0);
  auto& dialog = *root.Get<TamselHintDialog>();
  EXPECT_EQ(dialog.confirmHintUI.TryGet(), root.Find("ConfirmHintUI"));
  EXPECT_EQ(dialog.hintUI.TryGet(), root.Find("HintUI"));
  // The two text fields refer to the label component on the node, while the panels and buttons are
  // referred to as nodes, although the scene writes them all as plain paths.
  EXPECT_EQ(dialog.hintText.TryGet(), root.Find("HintUI/HintText")->Get<TextLabel>());
  EXPECT_EQ(dialog.answerText.TryGet(), root.Find("HintUI/AnswerText")->Get<TextLabel>());
  EXPECT_EQ(dialog.answerButton.TryGet(), root.Find("HintUI/HintAnswerButton"));
  EXPECT_EQ(dialog.closeButton.TryGet(), root.Find("HintUI/HintCloseButton"));

  Node& yes = *root.Find("ConfirmHintUI/HintYesButton");
  // This reference is authored as a path from the root, /HintDialog, and the answer button's as a
  // relative one, ../AnswerText, so both forms are covered.
  EXPECT_EQ(yes.Get<HintYesButton>()->hintDialog.TryGet(), &dialog);
  Node& answer = *root.Find("HintUI/HintAnswerButton");
  EXPECT_EQ(answer.Get<HintAnswerButton>()->answerText.TryGet(), dialog.answerText.TryGet());

  EXPECT_THAT(ButtonCalls(yes), ::testing::ElementsAre("HintYesButton.OnClicked"));
  EXPECT_THAT(ButtonCalls(*root.Find("ConfirmHintUI/HintNoButton")),
              ::testing::ElementsAre("HintNoButton.OnClicked"));
  EXPECT_THAT(ButtonCalls(answer), ::testing::ElementsAre("HintAnswerButton.OnClicked"));
  // Order counts: the button's own script comes first, then the dialog. The scene names the script
  // HintDialog, yet the call is listed under TamselHintDialog, the type of the component on that
  // node.
  EXPECT_THAT(ButtonCalls(*root.Find("HintUI/HintCloseButton")),
              ::testing::ElementsAre("HintNoButton.OnClicked", "TamselHintDialog.ShowHint"));
}

}  // namespace
}  // namespace quindle::testing
