/*
 * Carries a door from the tap to the next room: Open starts the animation that the subclass names,
 * its start hides the button, and its end moves the player.
 */
#include "stage/LeadOnDoorRoomManager.h"

#include "navigation/RoomManager.h"

namespace quindle {

EventButton::ClickHandler LeadOnDoorRoomManager::OpenHandler() {
  return EventButton::ClickHandler::Bind(*this, &LeadOnDoorRoomManager::Open);
}

void LeadOnDoorRoomManager::OnShown() {
  AddClickHandler(openButton, OpenHandler());
  UpdateScreen();
}

void LeadOnDoorRoomManager::OnHidden() {
  RemoveClickHandler(openButton, OpenHandler());
}

void LeadOnDoorRoomManager::Open(EventButton& eventButton) {
  PlayClickSound(eventButton);
  StartAnimation(Opening());
}

void LeadOnDoorRoomManager::OnAnimeStart() {
  ShowWhen(openButton, false);
}

void LeadOnDoorRoomManager::OnAnimeEnd() {
  RoomManager::Instance().MoveRoom(destinationRoom);
}

void LeadOnDoorRoomManager::UpdateScreen() {
  SetRoomPicture(DoorLook());
  // Asked again at each redraw, so a door unlocked in another view offers its button at the next
  // showing.
  ShowWhen(openButton, IsUnlocked());
}

}  // namespace quindle
