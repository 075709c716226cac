/*
 * Builds the review prompt from scene text and checks that its script types, fields and button
 * handlers resolve by the names written there. No button is pressed; the test reads the calls each
 * button is wired to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/SceneFixture.h"
#include "support/ScriptButton.h"
#include "title/ReviewManager.h"

namespace quindle::testing {
namespace {

// The review prompt as the game's scene authors it: its buttons call Clicked, not OnClicked.
constexpr const char* kReviewPrompt = R"(
nodes:
  - name: ReviewManager
    components:
      - {type: ReviewManager, appleId: "1234567890"}
      - type: iOSReviewRequest
  - name: ReviewButton
    components:
      - type: ReviewButton
      - type: Button
        onClick: [{script: ReviewButton, method: Clicked}]
  - name: ReviewDialog
    children:
      - name: ReviewYesButton
        components:
          - type: ReviewYesButton
          - type: Button
            onClick:
              - {script: ReviewYesButton, method: Clicked}
              - {node: /ReviewManager, script: iOSReviewRequest, method: Request}
      - name: ReviewNoButton
        components:
          - type: ReviewNoButton
          - type: Button
            onClick: [{script: ReviewNoButton, method: Clicked}]
)";

class ReviewSceneTest : public SceneFixture {};

TEST_F(ReviewSceneTest, ThePromptsScriptsAreAuthoredByTheirOwnNames) {
  SceneBuild build = Build(kReviewPrompt);
  // Stops here on a build problem, since the checks below index the roots and dereference what
  // they find.
  ASSERT_THAT(build.problems, ::testing::IsEmpty());
  // Roots keep the order of the text: 0 is ReviewManager, 1 ReviewButton and 2 ReviewDialog.
  EXPECT_EQ(build.roots.at(0)->Get<ReviewManager>()->appleId, "1234567890");
  EXPECT_THAT(ButtonCalls(*build.roots.at(1)), ::testing::ElementsAre("ReviewButton.Clicked"));
  Node& dialog = *build.roots.at(2);
  // ElementsAre also fixes the order: the button's own script comes first, then the request, which
  // the path /ReviewManager reaches from inside the dialog.
  EXPECT_THAT(ButtonCalls(*dialog.Find("ReviewYesButton")),
              ::testing::ElementsAre("ReviewYesButton.Clicked", "iOSReviewRequest.Request"));
  EXPECT_THAT(ButtonCalls(*dialog.Find("ReviewNoButton")),
              ::testing::ElementsAre("ReviewNoButton.Clicked"));
}

}  // namespace
}  // namespace quindle::testing
