#include "navigation/ItemDialog.h"

#include "inventory/ItemManager.h"

namespace quindle {

void ItemDialog::OnShown() {
  UpdateScreen();
}

void ItemDialog::UpdateScreen() {
  if (ItemType != ItemTypes::None) {
    itemImage->SetPicture(ItemManager::Instance().GetItemImage(ItemType));
  }
}

}  // namespace quindle
