#pragma once

#include "platform/Picture.h"
#include "rooms/RoomScriptBase.h"

namespace quindle {

template <class T>
class SceneType;

// Room04, the bear on the left of the garden. It has no hot spots; its look follows what the bear
// gave and got: its gift taken, then the lute given to it.
class Tamsel_04_Manager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<Tamsel_04_Manager>& t);

  // Before the bear's gift was got.
  PictureHandle beforeSprite = nullptr;
  // Once the bear's gift was got.
  PictureHandle afterOffSprite = nullptr;
  // Once the lute was given to the bear, whatever else holds.
  PictureHandle afterOnSprite = nullptr;

  void UpdateScreen() override;
};

}  // namespace quindle
