/*
 * Passes a tap on to the game manager, which hides the hint dialog; the button itself needs no
 * reference to it.
 */
#include "hints/HintNoButton.h"

#include "navigation/GameManager.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void HintNoButton::OnClicked() {
  GameManager::Instance().HideHintDialog();
}

void HintNoButton::Reflect(SceneType<HintNoButton>& t) {
  t.Method("OnClicked", &HintNoButton::OnClicked);
}

QUINDLE_SCRIPT(HintNoButton, Script);

}  // namespace quindle
