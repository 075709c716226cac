/*
 * Draws a door open or closed on two occasions, both ending in UpdateScreen: on arrival the
 * subclass decides through OpenOnArrival, and a tap on openButton sets it open.
 */
#include "stage/InPlaceDoorRoomManager.h"

#include <algorithm>

#include "navigation/RoomManager.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

std::vector<RoomScriptBase::HotSpot> InPlaceDoorRoomManager::HotSpots() {
  return {On(openButton, &InPlaceDoorRoomManager::Open)};
}

void InPlaceDoorRoomManager::OnRoomShown() {
  SetDrawnOpen(OpenOnArrival());
  UpdateScreen();
}

void InPlaceDoorRoomManager::Open(EventButton& eventButton) {
  PlayClickSound(eventButton);
  SetDrawnOpen(true);
  UpdateScreen();
}

bool InPlaceDoorRoomManager::CameBackFrom(std::initializer_list<std::string_view> rooms) {
  const auto& previous = RoomManager::Instance().GetPreviousRoom();
  // Without a previous room the answer is false, and whole names are compared: Room05_03 does not
  // match Room05_03_01.
  return previous.has_value() && std::find(rooms.begin(), rooms.end(), *previous) != rooms.end();
}

void InPlaceDoorRoomManager::Reflect(SceneType<InPlaceDoorRoomManager>& t) {
  t.Field("openButton", &InPlaceDoorRoomManager::openButton);
}

QUINDLE_ABSTRACT_SCRIPT(InPlaceDoorRoomManager, RoomScriptBase);

}  // namespace quindle
