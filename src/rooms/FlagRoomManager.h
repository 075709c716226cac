#pragma once

#include "rooms/BaseRoomManager.h"
#include "rooms/FlagParameter.h"

namespace quindle {

template <class T>
class SceneType;

// A room with two looks, before and after a flag set elsewhere is Clear. It writes nothing and
// redraws each time it is shown.
class FlagRoomManager : public BaseRoomManager {
 public:
  static void Reflect(SceneType<FlagRoomManager>& t);

  FlagParameter flagParam;

 protected:
  void OnShown() override;

 public:
  virtual void UpdateScreen();
};

}  // namespace quindle
