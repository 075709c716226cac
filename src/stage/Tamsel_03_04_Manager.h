#pragma once

#include "platform/Picture.h"
#include "rooms/GetParameter.h"
#include "rooms/RoomScriptBase.h"

namespace quindle {

template <class T>
class SceneType;

// Room03_04, the basement seen as a whole. It has no hot spots of its own; its look follows the
// basement's progress, the latest step first: the flask taken from the cage, the cage opened,
// the crystal ball taken, the fire lit under the pot, the item of getParam taken elsewhere.
class Tamsel_03_04_Manager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<Tamsel_03_04_Manager>& t);

 protected:
  // Only ItemType and the two pictures are read: the look before and after that item is taken.
  GetParameter getParam;

 public:
  // After the burning feather was used: the fire under the pot.
  PictureHandle afterOnSprite = nullptr;
  // Once the crystal ball was got.
  PictureHandle afterOffSprite = nullptr;
  // Once the cage is open.
  PictureHandle openOnSprite = nullptr;
  // Once the flask was got.
  PictureHandle openOffSprite = nullptr;

  void UpdateScreen() override;
};

}  // namespace quindle
