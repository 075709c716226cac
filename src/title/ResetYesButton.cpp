#include "title/ResetYesButton.h"

#include "navigation/ScreenManager.h"
#include "state/DataManager.h"

namespace quindle {

void ResetYesButton::OnClicked() {
  DataManager::Instance().ResetData();
  ScreenManager::Instance().ShowGame();
}

}  // namespace quindle
