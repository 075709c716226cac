#include "inventory/ItemGotButton.h"

#include "inventory/ItemManager.h"

namespace quindle {

void ItemGotButton::OnClicked() {
  ItemManager::Instance().AddItem(item);
  if (Clicked.HasHandlers()) {
    Clicked.Raise();
  }
}

}  // namespace quindle
