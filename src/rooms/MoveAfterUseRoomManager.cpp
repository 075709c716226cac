/*
 * Replaces the use room's redraw at the end of the animation with a move to another room; tapping,
 * using and drawing on showing stay inherited.
 */
#include "rooms/MoveAfterUseRoomManager.h"

#include "navigation/RoomManager.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void MoveAfterUseRoomManager::OnAnimeEnd() {
  RoomManager::Instance().MoveRoom(destinationRoom);
}

void MoveAfterUseRoomManager::Reflect(SceneType<MoveAfterUseRoomManager>& t) {
  t.Field("destinationRoom", &MoveAfterUseRoomManager::destinationRoom);
}

QUINDLE_SCRIPT(MoveAfterUseRoomManager, UseRoomManager);

}  // namespace quindle
