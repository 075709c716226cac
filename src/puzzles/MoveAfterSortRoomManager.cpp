/*
 * Hands the player on to destinationRoom when the solving animation finishes, in place of the base
 * puzzle's redraw, and adds that room to the fields scenes can set.
 */
#include "puzzles/MoveAfterSortRoomManager.h"

#include "navigation/RoomManager.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void MoveAfterSortRoomManager::OnAnimeEnd() {
  RoomManager::Instance().MoveRoom(destinationRoom);
}

void MoveAfterSortRoomManager::Reflect(SceneType<MoveAfterSortRoomManager>& t) {
  t.Field("destinationRoom", &MoveAfterSortRoomManager::destinationRoom);
}

QUINDLE_SCRIPT(MoveAfterSortRoomManager, SortRoomManager);

}  // namespace quindle
