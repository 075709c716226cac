#pragma once

#include "navigation/Room.h"
#include "platform/Ref.h"
#include "rooms/UseRoomManager.h"

namespace quindle {

template <class T>
class SceneType;

// A use room that moves the player to another room when its use animation ends. It shows its
// used look the next time it is shown.
class MoveAfterUseRoomManager : public UseRoomManager {
 public:
  static void Reflect(SceneType<MoveAfterUseRoomManager>& t);

  Ref<Room> destinationRoom;

  void OnAnimeEnd() override;
};

}  // namespace quindle
