/*
 * Leads from a tap to another room: Move plays the sound and starts the animation, OnAnimeStart
 * hides the button, and OnAnimeEnd moves the player. The look depends on no saved state, so
 * UpdateScreen sets the same picture each time.
 */
#include "rooms/MoveAfterAnimeRoomManager.h"

#include "navigation/RoomManager.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void MoveAfterAnimeRoomManager::OnShown() {
  AddClickHandler(moveButton,
                  EventButton::ClickHandler::Bind(*this, &MoveAfterAnimeRoomManager::Move));
  UpdateScreen();
}

void MoveAfterAnimeRoomManager::OnHidden() {
  RemoveClickHandler(moveButton,
                     EventButton::ClickHandler::Bind(*this, &MoveAfterAnimeRoomManager::Move));
}

void MoveAfterAnimeRoomManager::UpdateScreen() {
  SetRoomPicture(defaultImage);
  // Undoes the hiding done in OnAnimeStart. The animation's end does not redraw, so the button
  // comes back when the room is next shown.
  ShowWhen(moveButton, true);
}

void MoveAfterAnimeRoomManager::Move(EventButton& eventButton) {
  PlayClickSound(eventButton);
  StartAnimation(animeParam);
}

void MoveAfterAnimeRoomManager::OnAnimeStart() {
  ShowWhen(moveButton, false);
}

void MoveAfterAnimeRoomManager::OnAnimeEnd() {
  // The move waits for this point so that the animation plays out in this room first.
  RoomManager::Instance().MoveRoom(destinationRoom);
}

void MoveAfterAnimeRoomManager::Reflect(SceneType<MoveAfterAnimeRoomManager>& t) {
  t.Field("defaultImage", &MoveAfterAnimeRoomManager::defaultImage);
  t.Field("moveButton", &MoveAfterAnimeRoomManager::moveButton);
  t.Field("destinationRoom", &MoveAfterAnimeRoomManager::destinationRoom);
  t.Field("animeParam", &MoveAfterAnimeRoomManager::animeParam);
}

QUINDLE_SCRIPT(MoveAfterAnimeRoomManager, BaseRoomManager);

}  // namespace quindle
