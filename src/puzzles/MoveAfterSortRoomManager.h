#pragma once

#include "navigation/Room.h"
#include "platform/Ref.h"
#include "puzzles/SortRoomManager.h"

namespace quindle {

template <class T>
class SceneType;

// A sort puzzle that moves the player to another room once its solving animation has ended. The
// room redraws the next time it is shown.
class MoveAfterSortRoomManager : public SortRoomManager {
 public:
  static void Reflect(SceneType<MoveAfterSortRoomManager>& t);

  Ref<Room> destinationRoom;

  void OnAnimeEnd() override;
};

}  // namespace quindle
