#include "title/ContinueButton.h"

#include "navigation/ScreenManager.h"

namespace quindle {

void ContinueButton::OnClicked() {
  ScreenManager::Instance().ShowGame();
}

}  // namespace quindle
