#pragma once

#include "platform/Picture.h"
#include "rooms/UseParameter.h"
#include "stage/LockedDoorRoomManager.h"

namespace quindle {

template <class T>
class SceneType;

// Room02_01_01_02: a door unlocked by the second of two uses made in its close-up view (the view
// zoomButton leads to). Its look follows the two uses.
class Tamsel_02_01_01_02_Manager : public LockedDoorRoomManager {
 public:
  static void Reflect(SceneType<Tamsel_02_01_01_02_Manager>& t);

  // The two uses made in the close-up; only ItemType, UsedFlag, BeforeSprite and AfterSprite
  // are read.
  UseParameter useParam1;
  UseParameter useParam2;

 protected:
  PictureHandle DoorLook() override;
  bool IsUnlocked() override;
};

}  // namespace quindle
