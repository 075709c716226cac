#include "rooms/MoveAfterUseRoomManager.h"

#include "navigation/RoomManager.h"

namespace quindle {

void MoveAfterUseRoomManager::OnAnimeEnd() {
  RoomManager::Instance().MoveRoom(destinationRoom);
}

}  // namespace quindle
