/*
 * Keeps the item slots and the progress store in step: a change is looked up in the slots, written
 * to the store and only then shown. Lookups search the buttons, not the store, so ResetItemButtons
 * has to fill them from saved progress first. Selection lives only in the buttons' status, and
 * tapping through it opens and closes the close-up through GameManager.
 */
#include "inventory/ItemManager.h"

#include <stdexcept>
#include <string>

#include "navigation/GameManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

namespace {

using ButtonStatus = ItemButton::ButtonStatus;

// What a tap makes of the tapped slot.
ButtonStatus AfterTap(ButtonStatus status) {
  switch (status) {
    case ButtonStatus::None:
      return ButtonStatus::Selected;
    case ButtonStatus::Selected:
      return ButtonStatus::Zoomed;
    case ButtonStatus::Zoomed:
      return ButtonStatus::None;
  }
  // Reached only by a value outside the three states; such a slot becomes unselected.
  return ButtonStatus::None;
}

}  // namespace

void ItemManager::OnCreated() {
  dontDestroyObject = false;
  SceneSingleton::OnCreated();
}

ItemButton& ItemManager::Slot(int index) const {
  // Index -1 turns into a huge unsigned value, so at() throws std::out_of_range for it just as for
  // an index past the end.
  return itemButtons.at(static_cast<std::size_t>(index)).Get();
}

void ItemManager::AddItem(ItemTypes type) {
  // For None this finds an empty slot, if there is one, and the call ends here too.
  if (getItemIndex(type) != -1) {
    return;
  }
  const int index = getNextItemIndex();
  DataManager& data = DataManager::Instance();
  // A full bar gives index -1, which the store refuses before it stores anything.
  data.SaveBelongingItem(index, type);
  data.SaveItemStatus(type, ItemStatus::Belonging);
  Slot(index).SetItem(type);
}

void ItemManager::RemoveItem(ItemTypes type) {
  const int index = getItemIndex(type);
  if (index == -1) {
    return;
  }
  DataManager& data = DataManager::Instance();
  data.SaveBelongingItem(index, ItemTypes::None);
  data.SaveItemStatus(type, ItemStatus::Used);
  // SetItem also clears the slot's status, so a used item cannot stay selected.
  Slot(index).SetItem(ItemTypes::None);
}

void ItemManager::SelectItem(ItemButton& selectedButton) {
  const ButtonStatus now = AfterTap(selectedButton.GetStatus());
  selectedButton.SetStatus(now);
  if (now == ButtonStatus::Zoomed) {
    GameManager::Instance().ShowItemDialog(selectedButton.GetItemType());
  } else if (now == ButtonStatus::None) {
    GameManager::Instance().HideItemDialog();
  }
  // A close-up stays open on its item while another item is selected, and moves when another
  // item is zoomed.
  for (const Ref<ItemButton>& ref : itemButtons) {
    ItemButton& other = ref.Get();
    if (&other == &selectedButton) {
      continue;
    }
    // At most one slot stays zoomed. With slot 2 zoomed, a first tap on slot 0 selects it and
    // leaves slot 2 zoomed; a second tap zooms slot 0 and resets slot 2 to None.
    const bool keepZoomed =
        other.GetStatus() == ButtonStatus::Zoomed && now != ButtonStatus::Zoomed;
    other.SetStatus(keepZoomed ? ButtonStatus::Zoomed : ButtonStatus::None);
  }
}

ItemTypes ItemManager::GetSelectedItem() const {
  for (const Ref<ItemButton>& slot : itemButtons) {
    if (slot->GetStatus() == ButtonStatus::Selected) {
      return slot->GetItemType();
    }
  }
  return ItemTypes::None;
}

void ItemManager::ResetItemButtons() {
  DataManager& data = DataManager::Instance();
  for (int slot = 0; slot < MAX_ITEM_NUM; ++slot) {
    ItemTypes saved = data.GetBelongingItem(slot);
    if (saved != ItemTypes::None && !HasItemImage(saved)) {
      GetEngine().Log().Error("item slot " + std::to_string(slot) + " holds item id " +
                              std::to_string(static_cast<int>(saved)) +
                              ", which this scene has no picture for; the slot is shown empty");
      // Only the local copy is blanked and the store keeps its record, but the slot now counts as
      // empty, so a later AddItem can overwrite it.
      saved = ItemTypes::None;
    }
    Slot(slot).SetItem(saved);
    Slot(slot).SetStatus(ButtonStatus::None);
  }
}

void ItemManager::ResetItemStatus() {
  for (const Ref<ItemButton>& slot : itemButtons) {
    slot->SetStatus(ButtonStatus::None);
  }
}

bool ItemManager::HaveItem(ItemTypes type) const {
  return getItemIndex(type) != -1;
}

int ItemManager::getItemIndex(ItemTypes itemType) const {
  // Counts to MAX_ITEM_NUM rather than the list's size, so with fewer than six buttons Slot throws
  // once the search runs past the end.
  for (int slot = 0; slot < MAX_ITEM_NUM; ++slot) {
    if (Slot(slot).GetItemType() == itemType) {
      return slot;
    }
  }
  return -1;
}

int ItemManager::getNextItemIndex() const {
  return getItemIndex(ItemTypes::None);
}

bool ItemManager::HasItemImage(ItemTypes type) const {
  const auto id = static_cast<int>(type);
  return id >= 0 && static_cast<std::size_t>(id) < itemImages.size() &&
         itemImages[static_cast<std::size_t>(id)] != nullptr;
}

PictureHandle ItemManager::GetItemImage(ItemTypes type) const {
  if (type == ItemTypes::None) {
    return nullptr;
  }
  const auto id = static_cast<int>(type);
  // Checks the range only: a null entry inside the list is returned as null, while HasItemImage
  // answers false for it.
  if (id < 0 || static_cast<std::size_t>(id) >= itemImages.size()) {
    throw std::out_of_range("ItemManager::GetItemImage: no picture for item id " +
                            std::to_string(id));
  }
  return itemImages[static_cast<std::size_t>(id)];
}

void ItemManager::Reflect(SceneType<ItemManager>& t) {
  t.Field("itemButtons", &ItemManager::itemButtons).Required();
  t.Field("itemImages", &ItemManager::itemImages).Required();
}

QUINDLE_SCRIPT(ItemManager, Script);

}  // namespace quindle
