/*
 * Chooses between entering the game and asking about a reset by one stored flag.
 */
#include "title/StartButton.h"

#include "navigation/ScreenManager.h"
#include "platform/scene/TypeRegistrar.h"
#include "state/SaveStoreManager.h"
#include "title/SettingKey.h"

namespace quindle {

void StartButton::OnClicked() {
  const std::string key = SettingKey(identifier);
  // A stored true leaves the choice to the reset dialog's yes and no buttons.
  if (SaveStoreManager::Load<bool>(key)) {
    titleManager->ShowDialog();
    return;
  }
  // Stored before the game is shown, so the next tap asks.
  SaveStoreManager::Save<bool>(true, key);
  ScreenManager::Instance().ShowGame();
}

QUINDLE_SCRIPT(StartButton, TitleScreenButton);

}  // namespace quindle
