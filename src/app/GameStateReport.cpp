/*
 * Describes the running game as JSON for the headless driver and finds the node of the slot that
 * holds a given item. Both functions read the registered managers afresh at each call and change
 * nothing in them. Where a manager is not registered, its keys are left out or no path is
 * returned.
 */
#include "app/GameStateReport.h"

#include "inventory/ItemButton.h"
#include "inventory/ItemManager.h"
#include "navigation/Room.h"
#include "navigation/RoomManager.h"
#include "platform/Node.h"
#include "platform/scene/TypeRegistry.h"

namespace quindle {

namespace {
// The item's name as scenes write it ("Item024"), or nothing for an id the scenes do not name.
std::optional<std::string> RegisteredName(ItemTypes type) {
  return TypeRegistry::Instance().EnumeratorName(typeid(ItemTypes), static_cast<long long>(type));
}

// The item's name, its number when it has none, or null for no item.
Json ItemName(ItemTypes type) {
  // Tested before the registry is asked, so an empty slot reads as null even if scenes have a name
  // for None.
  if (type == ItemTypes::None) {
    return nullptr;
  }
  if (std::optional<std::string> name = RegisteredName(type)) {
    return *name;
  }
  return static_cast<int>(type);
}

const char* StatusName(ItemButton::ButtonStatus status) {
  switch (status) {
    case ItemButton::ButtonStatus::Selected:
      return "Selected";
    case ItemButton::ButtonStatus::Zoomed:
      return "Zoomed";
    // Leaves the switch for the shared return, so a value outside the enumerators also reads
    // "None".
    case ItemButton::ButtonStatus::None:
      break;
  }
  return "None";
}
}  // namespace

void AddGameState(Json& state) {
  if (const RoomManager* rooms = RoomManager::Registered()) {
    // With the manager there but no current room, the key is still written, as null.
    const Room* current = rooms->currentRoom.TryGet();
    state["room"] = current == nullptr ? Json() : Json(current->GetNode().Name());
    const auto& previous = rooms->GetPreviousRoom();
    state["previousRoom"] = previous ? Json(*previous) : Json();
  }
  if (const ItemManager* items = ItemManager::Registered()) {
    Json slots = Json::array();
    // A slot whose reference is empty still gets an entry, with a null item and status "None", so
    // an entry's index in the array stays the slot's index.
    for (const Ref<ItemButton>& slot : items->itemButtons) {
      const ItemButton* button = slot.TryGet();
      Json entry = Json::object();
      entry["item"] = button == nullptr ? Json() : ItemName(button->GetItemType());
      entry["status"] = button == nullptr ? "None" : StatusName(button->GetStatus());
      slots.push_back(entry);
    }
    state["slots"] = slots;
    state["selected"] = ItemName(items->GetSelectedItem());
  }
}

std::optional<std::string> ItemSlotPath(const std::string& item) {
  if (const ItemManager* items = ItemManager::Registered()) {
    for (const Ref<ItemButton>& slot : items->itemButtons) {
      const ItemButton* button = slot.TryGet();
      // The first matching slot wins. An item without a registered name yields an empty optional,
      // which equals no string, so it cannot be found by its number.
      if (button != nullptr && button->GetItemType() != ItemTypes::None &&
          RegisteredName(button->GetItemType()) == item) {
        return button->GetNode().Path();
      }
    }
  }
  return std::nullopt;
}

}  // namespace quindle
