/*
 * Carries out the confirmed reset through two shared managers.
 */
#include "title/ResetYesButton.h"

#include "navigation/ScreenManager.h"
#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

void ResetYesButton::OnClicked() {
  // Resets first, so that the game screen is not shown with the old progress.
  DataManager::Instance().ResetData();
  ScreenManager::Instance().ShowGame();
}

void ResetYesButton::Reflect(SceneType<ResetYesButton>& t) {
  t.Method("OnClicked", &ResetYesButton::OnClicked);
}

QUINDLE_SCRIPT(ResetYesButton, Script);

}  // namespace quindle
