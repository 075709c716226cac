#pragma once

#include "rooms/FlagParameter.h"
#include "rooms/RoomScriptBase.h"

namespace quindle {

template <class T>
class SceneType;

// A room with two looks, before and after a flag set elsewhere is Clear. It writes nothing and
// redraws each time it is shown.
class FlagRoomManager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<FlagRoomManager>& t);

  FlagParameter flagParam;

  void UpdateScreen() override;
};

}  // namespace quindle
