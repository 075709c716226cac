#include "stage/InPlaceDoorRoomManager.h"

#include <algorithm>

#include "navigation/RoomManager.h"

namespace quindle {

EventButton::ClickHandler InPlaceDoorRoomManager::OpenHandler() {
  return EventButton::ClickHandler::Bind(*this, &InPlaceDoorRoomManager::Open);
}

void InPlaceDoorRoomManager::OnShown() {
  SetDrawnOpen(OpenOnArrival());
  AddClickHandler(openButton, OpenHandler());
  UpdateScreen();
}

void InPlaceDoorRoomManager::OnHidden() {
  RemoveClickHandler(openButton, OpenHandler());
}

void InPlaceDoorRoomManager::Open(EventButton& eventButton) {
  PlayClickSound(eventButton);
  SetDrawnOpen(true);
  UpdateScreen();
}

bool InPlaceDoorRoomManager::CameBackFrom(std::initializer_list<std::string_view> rooms) {
  const auto& previous = RoomManager::Instance().GetPreviousRoom();
  return previous.has_value() && std::find(rooms.begin(), rooms.end(), *previous) != rooms.end();
}

}  // namespace quindle
