#include "puzzles/MoveAfterLogicRoomManager.h"

#include "navigation/RoomManager.h"

namespace quindle {

void MoveAfterLogicRoomManager::UpdateScreen() {
  SetRoomPicture(logicSprite);
  ShowWhen(inputUI, true);
}

void MoveAfterLogicRoomManager::Correct() {
  StartAnimation(animeParam);
}

void MoveAfterLogicRoomManager::OnAnimeStart() {
  ShowWhen(inputUI, false);
}

// The room is left without being redrawn; it redraws the next time it is shown.
void MoveAfterLogicRoomManager::OnAnimeEnd() {
  RoomManager::Instance().MoveRoom(destinationRoom);
}

}  // namespace quindle
