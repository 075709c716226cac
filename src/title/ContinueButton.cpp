/*
 * Hands the click to the shared ScreenManager and changes no progress itself, so the game opens on
 * what is saved.
 */
#include "title/ContinueButton.h"

#include "navigation/ScreenManager.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void ContinueButton::OnClicked() {
  ScreenManager::Instance().ShowGame();
}

void ContinueButton::Reflect(SceneType<ContinueButton>& t) {
  t.Method("OnClicked", &ContinueButton::OnClicked);
}

QUINDLE_SCRIPT(ContinueButton, Script);

}  // namespace quindle
