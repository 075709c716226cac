#include "puzzles/MoveAfterSortRoomManager.h"

#include "navigation/RoomManager.h"

namespace quindle {

void MoveAfterSortRoomManager::OnAnimeEnd() {
  RoomManager::Instance().MoveRoom(destinationRoom);
}

}  // namespace quindle
