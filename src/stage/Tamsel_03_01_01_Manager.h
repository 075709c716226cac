#pragma once

#include "platform/Picture.h"
#include "rooms/FlagParameter.h"
#include "stage/LockedDoorRoomManager.h"

namespace quindle {

template <class T>
class SceneType;

// Room03_01_01: a door unlocked by a puzzle flag solved elsewhere; its picture never changes.
class Tamsel_03_01_01_Manager : public LockedDoorRoomManager {
 public:
  static void Reflect(SceneType<Tamsel_03_01_01_Manager>& t);

  // Only LogicFlag (the flag that unlocks the door) and BeforeSprite (the room's picture) are
  // read.
  FlagParameter flagParam;

 protected:
  PictureHandle DoorLook() override;
  bool IsUnlocked() override;
};

}  // namespace quindle
