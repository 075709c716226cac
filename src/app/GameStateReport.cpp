#include "app/GameStateReport.h"

#include <cstdio>

#include "inventory/ItemButton.h"
#include "inventory/ItemManager.h"
#include "navigation/Room.h"
#include "navigation/RoomManager.h"
#include "platform/Node.h"

namespace quindle {

namespace {
Json ItemName(ItemTypes type) {
  int id = static_cast<int>(type);
  if (type == ItemTypes::None) {
    return nullptr;
  }
  char name[16];
  std::snprintf(name, sizeof name, "Item%03d", id + 1);
  return id < 50 ? Json(name) : Json(id);
}

const char* StatusName(ItemButton::ButtonStatus status) {
  switch (status) {
    case ItemButton::ButtonStatus::Selected:
      return "Selected";
    case ItemButton::ButtonStatus::Zoomed:
      return "Zoomed";
    case ItemButton::ButtonStatus::None:
      break;
  }
  return "None";
}
}  // namespace

void AddGameState(Json& state) {
  if (const RoomManager* rooms = RoomManager::Registered()) {
    const Room* current = rooms->currentRoom.TryGet();
    state.Set("room", current == nullptr ? Json() : Json(current->GetNode().Name()));
    const auto& previous = rooms->GetPreviousRoom();
    state.Set("previousRoom", previous ? Json(*previous) : Json());
  }
  if (const ItemManager* items = ItemManager::Registered()) {
    Json::Array slots;
    for (const Ref<ItemButton>& slot : items->itemButtons) {
      const ItemButton* button = slot.TryGet();
      Json entry = Json::MakeObject();
      entry.Set("item", button == nullptr ? Json() : ItemName(button->GetItemType()));
      entry.Set("status", button == nullptr ? "None" : StatusName(button->GetStatus()));
      slots.push_back(entry);
    }
    state.Set("slots", slots);
    state.Set("selected", ItemName(items->GetSelectedItem()));
  }
}

}  // namespace quindle
