#pragma once

#include <string>
#include <string_view>

#include "navigation/GameSceneFixture.h"
#include "platform/Math.h"
#include "platform/Transform.h"

namespace quindle::testing {

// The game scene entered from the title screen, with the stage's hint dialog in its hint
// dialog node and an ad service whose rewarded video behaves as `adMode` says.
//
// HintDialog
//   ConfirmHintUI: HintYesButton, HintNoButton
//   HintUI: HintText, AnswerText, HintAnswerButton, HintCloseButton (a no button)
class HintDialogFixture : public GameSceneFixture {
 protected:
  // Where the scene puts the close button; showing a hint moves it sideways only.
  static constexpr Vec3 kAuthoredClosePosition{-40, 320, 5};

  explicit HintDialogFixture(AdMode adMode = AdMode::Fill);
  void SetUp() override;

  // Runs frames until the rewarded video is ready to show; fails the test after 5 s.
  void WaitForVideo();
  // Opens the dialog with the hint button, answers yes and watches the video to its reward;
  // fails the test when the hint panel did not come up.
  void BuyHint();

  std::string Text(std::string_view node);
  Vec3 ClosePosition() { return At("HintCloseButton").GetTransform().LocalPosition(); }
};

}  // namespace quindle::testing
