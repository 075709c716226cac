#include "navigation/ItemDialogCloseButton.h"

#include "navigation/GameManager.h"

namespace quindle {

void ItemDialogCloseButton::OnClicked() {
  GameManager::Instance().HideItemDialog();
}

}  // namespace quindle
