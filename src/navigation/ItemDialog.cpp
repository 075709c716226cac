/*
 * Draws the picture that ItemManager gives for ItemType whenever the node is shown. OnShown calls
 * the virtual UpdateScreen, so a subclass can add to the drawing.
 */
#include "navigation/ItemDialog.h"

#include "inventory/ItemManager.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void ItemDialog::OnShown() {
  UpdateScreen();
}

void ItemDialog::UpdateScreen() {
  if (ItemType != ItemTypes::None) {
    itemImage->SetPicture(ItemManager::Instance().GetItemImage(ItemType));
  }
}

void ItemDialog::Reflect(SceneType<ItemDialog>& t) {
  t.Field("itemImage", &ItemDialog::itemImage);
}

QUINDLE_SCRIPT(ItemDialog, Script);

}  // namespace quindle
