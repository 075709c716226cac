#pragma once

#include "navigation/AnimeParameter.h"
#include "navigation/Room.h"
#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "puzzles/LogicBaseRoomManager.h"
#include "state/LogicFlags.h"

namespace quindle {

template <class T>
class SceneType;

// A dial-puzzle room that plays an animation on a right answer and then moves the player to
// another room. Solved or not, it looks the same: the solved state lives in the flag its check
// button writes, for other rooms and the hints to read.
class MoveAfterLogicRoomManager : public LogicBaseRoomManager {
 public:
  static void Reflect(SceneType<MoveAfterLogicRoomManager>& t);

  PictureHandle logicSprite = nullptr;
  // Carried for the scene; this kind does not read it.
  LogicFlags logicFlag = LogicFlags::LogicFlag001;
  Ref<Node> inputUI;
  Ref<Room> destinationRoom;
  AnimeParameter animeParam;

  void Correct() override;
  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  void UpdateScreen() override;
};

}  // namespace quindle
