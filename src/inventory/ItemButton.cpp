/*
 * Holds one slot's item and selection status and keeps its pictures in step with them. A tap plays
 * the sound and passes this button to ItemManager, which also supplies the picture when SetItem
 * changes the contents.
 */
#include "inventory/ItemButton.h"

#include "inventory/ItemManager.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void ItemButton::OnCreated() {
  // Taken from this button's own node; SetItem and SetStatus use them, so they need OnCreated to
  // have run.
  buttonImage = GetNode().Get<ImageView>();
  button = GetNode().Get<Button>();
  type = ItemTypes::None;
  status = ButtonStatus::None;
}

void ItemButton::OnClicked() {
  GetEngine().Services().Get<Audio>().PlayOnce(clickSound);
  ItemManager::Instance().SelectItem(*this);
}

void ItemButton::SetItem(ItemTypes pType) {
  type = pType;
  itemImage->SetPicture(ItemManager::Instance().GetItemImage(pType));
  const bool carried = pType != ItemTypes::None;
  itemImage->SetEnabled(carried);
  button->SetUsable(carried);
  // New contents start unselected, even when the slot was selected before.
  SetStatus(ButtonStatus::None);
}

void ItemButton::SetStatus(ButtonStatus pStatus) {
  status = pStatus;
  buttonImage->SetPicture(pStatus == ButtonStatus::None ? normalSprite : selectedSprite);
}

void ItemButton::Reflect(SceneType<ItemButton>& t) {
  t.Field("itemImage", &ItemButton::itemImage).Required();
  t.Field("selectedSprite", &ItemButton::selectedSprite);
  t.Field("normalSprite", &ItemButton::normalSprite);
  t.Sound("clickSound", &ItemButton::clickSound);
  t.Method("OnClicked", &ItemButton::OnClicked);
}

QUINDLE_SCRIPT(ItemButton, Script);

}  // namespace quindle
