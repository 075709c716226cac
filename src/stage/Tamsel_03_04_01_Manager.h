#pragma once

#include <vector>

#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "rooms/GetParameter.h"
#include "rooms/RoomScriptBase.h"

namespace quindle {

template <class T>
class SceneType;

// Room03_04_01, the cage in the basement. Before the cage opens an item can be picked up in front
// of it; once the wall puzzle opened it the flask is offered, and once the flask is taken the
// way into the capsule close-up (binArea) appears.
class Tamsel_03_04_01_Manager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<Tamsel_03_04_01_Manager>& t);

 protected:
  // The item picked up in front of the cage: its hot spot, item, looks and animation.
  GetParameter getParam;
  // The open cage with the flask still inside, and after it was taken.
  PictureHandle openOnSprite = nullptr;
  PictureHandle openOffSprite = nullptr;
  // The way into the capsule close-up; must be set.
  Ref<Node> binArea;
  // The flask: its hot spot, item and animation.
  GetParameter getFrascoParam;

  std::vector<HotSpot> HotSpots() override;

 public:
  // Neither tests anything, as each hot spot is offered only while its item can be taken.
  virtual void GetItem(EventButton& eventButton);
  virtual void GetFrasco(EventButton& eventButton);
  void UpdateScreen() override;
};

}  // namespace quindle
