/*
 * Drives a hint dialog, built node by node in the loaded game scene, through its buttons as a
 * player would. SetUp adds the ad manager, loads the game, fills the dialog node and presses
 * continue, in that order. BuyHint then waits for a video, says yes and runs frames until the hint
 * panel shows.
 */
#include "hints/HintDialogFixture.h"

#include "hints/AdmobManager.h"
#include "hints/HintAnswerButton.h"
#include "hints/HintNoButton.h"
#include "hints/HintYesButton.h"
#include "platform/TextLabel.h"
#include "stage/TamselHintDialog.h"
#include "support/ScriptButton.h"

namespace quindle::testing {

namespace {

TextLabel& Label(Node& parent, const std::string& name) {
  return parent.AddChild(name).Add<TextLabel>();
}

// Fills the scene's hidden hint dialog node the way the game's scene authors it.
void BuildHintDialog(Node& node, const Vec3& closePosition) {
  auto& dialog = node.Add<TamselHintDialog>();
  Node& confirm = node.AddChild("ConfirmHintUI");
  Node& panel = node.AddChild("HintUI");
  dialog.confirmHintUI = &confirm;
  dialog.hintUI = &panel;
  dialog.hintText = &Label(panel, "HintText");
  dialog.answerText = &Label(panel, "AnswerText");
  AddScriptButton<HintYesButton>(confirm, "HintYesButton").hintDialog = &dialog;
  AddScriptButton<HintNoButton>(confirm, "HintNoButton");
  auto& answer = AddScriptButton<HintAnswerButton>(panel, "HintAnswerButton");
  // Shares the dialog's own label, so this has to come after answerText is set above.
  answer.answerText = dialog.answerText;
  dialog.answerButton = &answer.GetNode();
  auto& close = AddScriptButton<HintNoButton>(panel, "HintCloseButton");
  close.GetNode().GetTransform().SetLocalPosition(closePosition);
  dialog.closeButton = &close.GetNode();
}

}  // namespace

HintDialogFixture::HintDialogFixture(AdMode adMode) : GameSceneFixture(adMode) {}

void HintDialogFixture::SetUp() {
  Root("Ads").Add<AdmobManager>().androidRewardUnitId = "reward";
  LoadGame();
  BuildHintDialog(At("HintDialog"), kAuthoredClosePosition);
  Press("ContinueButton");
}

void HintDialogFixture::WaitForVideo() {
  const RewardBasedVideoAd& video = ads.RewardBasedVideo();
  const float until = Now() + 5;
  while (!video.IsLoaded() && Now() < until) {
    Frame();
  }
  // The loop also ends at the deadline, so this tells a loaded video from a timeout.
  ASSERT_TRUE(video.IsLoaded()) << "no rewarded video loaded within 5 s";
}

void HintDialogFixture::BuyHint() {
  // A fatal assertion returns only from WaitForVideo; this wrapper stops BuyHint too, before it
  // presses anything.
  ASSERT_NO_FATAL_FAILURE(WaitForVideo());
  Press("HintButton");
  Press("HintYesButton");
  const float until = Now() + 10;
  while (!Shown("HintUI") && Now() < until) {
    Frame();
  }
  ASSERT_TRUE(Shown("HintUI")) << "no hint within 10 s of yes";
}

// The node must carry a TextLabel, but need not be shown: HintContentTest reads AnswerText while
// it is hidden.
std::string HintDialogFixture::Text(std::string_view node) {
  return At(node).Get<TextLabel>()->Text();
}

}  // namespace quindle::testing
