/*
 * Chains a right answer to a change of room: Correct starts the animation, its start hides the
 * input and its end moves the player. UpdateScreen shows the input again, undoing what the last
 * animation hid.
 */
#include "puzzles/MoveAfterLogicRoomManager.h"

#include "navigation/RoomManager.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

// Does not look at the flag, so a solved puzzle offers its input again.
void MoveAfterLogicRoomManager::UpdateScreen() {
  SetRoomPicture(logicSprite);
  ShowWhen(inputUI, true);
}

// The check button has already saved the flag by the time it raises this.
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

void MoveAfterLogicRoomManager::Reflect(SceneType<MoveAfterLogicRoomManager>& t) {
  t.Field("logicSprite", &MoveAfterLogicRoomManager::logicSprite);
  t.Field("logicFlag", &MoveAfterLogicRoomManager::logicFlag);
  t.Field("inputUI", &MoveAfterLogicRoomManager::inputUI);
  t.Field("destinationRoom", &MoveAfterLogicRoomManager::destinationRoom);
  t.Field("animeParam", &MoveAfterLogicRoomManager::animeParam);
}

QUINDLE_SCRIPT(MoveAfterLogicRoomManager, LogicBaseRoomManager);

}  // namespace quindle
