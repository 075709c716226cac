/*
 * Takes a door from tap to room change: Open starts the subclass's animation and OnAnimeEnd moves
 * to destinationRoom, while UpdateScreen asks the subclass afresh for the look and the lock.
 */
#include "stage/LeadOnDoorRoomManager.h"

#include "navigation/RoomManager.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

std::vector<RoomScriptBase::HotSpot> LeadOnDoorRoomManager::HotSpots() {
  return {On(openButton, &LeadOnDoorRoomManager::Open)};
}

void LeadOnDoorRoomManager::Open(EventButton& eventButton) {
  PlayClickSound(eventButton);
  // The move waits for OnAnimeEnd; moving here would cut the opening short.
  StartAnimation(Opening());
}

void LeadOnDoorRoomManager::OnAnimeEnd() {
  RoomManager::Instance().MoveRoom(destinationRoom);
}

void LeadOnDoorRoomManager::UpdateScreen() {
  SetRoomPicture(DoorLook());
  ShowWhen(openButton, IsUnlocked());
}

void LeadOnDoorRoomManager::Reflect(SceneType<LeadOnDoorRoomManager>& t) {
  t.Field("openButton", &LeadOnDoorRoomManager::openButton);
  t.Field("destinationRoom", &LeadOnDoorRoomManager::destinationRoom);
}

QUINDLE_ABSTRACT_SCRIPT(LeadOnDoorRoomManager, RoomScriptBase);

}  // namespace quindle
