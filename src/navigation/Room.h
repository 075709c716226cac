#pragma once

#include "platform/Ref.h"
#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// One view of the stage. A room knows only its neighbours; what it shows is drawn by the other
// scripts on its node when the node is shown. The node's name identifies the room.
class Room : public Script {
 public:
  static void Reflect(SceneType<Room>& t);

  Ref<Room> leftRoom;
  Ref<Room> downRoom;
  Ref<Room> rightRoom;

  const Ref<Room>& LeftRoom() const { return leftRoom; }
  const Ref<Room>& DownRoom() const { return downRoom; }
  const Ref<Room>& RightRoom() const { return rightRoom; }
};

}  // namespace quindle
