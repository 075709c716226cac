/*
 * Checks the network on every frame to draw or hide the hint picture, and opens the hint dialog
 * through GameManager on a click.
 */
#include "navigation/HintButton.h"

#include "navigation/GameManager.h"
#include "platform/Button.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

// Independent of the picture: setDisplay neither reads nor changes whether the button is usable.
void HintButton::SetEnabled(bool enabled) {
  Ref<Button>(GetNode().Get<Button>())->SetUsable(enabled);
}

void HintButton::OnClicked() {
  GameManager::Instance().ShowHintDialog();
}

void HintButton::setDisplay() {
  ImageView* image = hintImage.TryGet();
  if (image == nullptr) {
    return;
  }
  auto reachability = GetEngine().Services().Get<Device>().Reachability();
  // Only NotReachable hides the picture; every other state counts as online.
  image->SetEnabled(reachability != NetworkReachability::NotReachable);
}

void HintButton::Reflect(SceneType<HintButton>& t) {
  t.Field("hintImage", &HintButton::hintImage);
  t.Method("OnClicked", &HintButton::OnClicked);
}

QUINDLE_SCRIPT(HintButton, Script);

}  // namespace quindle
