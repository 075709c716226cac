/*
 * Plays an animation on a tap and moves the player once it has ended: Move starts it, the base's
 * OnAnimeStart hides the hot spot, and OnAnimeEnd asks for the destination room.
 */
#include "rooms/MoveAfterAnimeRoomManager.h"

#include "navigation/RoomManager.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

std::vector<RoomScriptBase::HotSpot> MoveAfterAnimeRoomManager::HotSpots() {
  return {On(moveButton, &MoveAfterAnimeRoomManager::Move)};
}

void MoveAfterAnimeRoomManager::UpdateScreen() {
  SetRoomPicture(defaultImage);
  // Needed at each showing: the animation hid the button, and OnAnimeEnd does not redraw here.
  ShowWhen(moveButton, true);
}

void MoveAfterAnimeRoomManager::Move(EventButton& eventButton) {
  PlayClickSound(eventButton);
  StartAnimation(animeParam);
}

// Replaces the base's redraw. An animation stopped before its end does not come here, so it moves
// nobody.
void MoveAfterAnimeRoomManager::OnAnimeEnd() {
  RoomManager::Instance().MoveRoom(destinationRoom);
}

void MoveAfterAnimeRoomManager::Reflect(SceneType<MoveAfterAnimeRoomManager>& t) {
  t.Field("defaultImage", &MoveAfterAnimeRoomManager::defaultImage);
  t.Field("moveButton", &MoveAfterAnimeRoomManager::moveButton);
  t.Field("destinationRoom", &MoveAfterAnimeRoomManager::destinationRoom);
  t.Field("animeParam", &MoveAfterAnimeRoomManager::animeParam);
}

QUINDLE_SCRIPT(MoveAfterAnimeRoomManager, RoomScriptBase);

}  // namespace quindle
