#pragma once

#include "platform/Picture.h"
#include "rooms/UseParameter.h"
#include "stage/LockedDoorRoomManager.h"

namespace quindle {

template <class T>
class SceneType;

// Room03_03: a door unlocked by an item use made in another view; its picture never changes.
class Tamsel_03_03_Manager : public LockedDoorRoomManager {
 public:
  static void Reflect(SceneType<Tamsel_03_03_Manager>& t);

  // Only ItemType and UsedFlag (the use, made elsewhere, that unlocks the door) and BeforeSprite
  // (the room's picture) are read.
  UseParameter useParam;

 protected:
  PictureHandle DoorLook() override;
  bool IsUnlocked() override;
};

}  // namespace quindle
