#pragma once

#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "stage/InPlaceDoorRoomManager.h"

namespace quindle {

template <class T>
class SceneType;

// Room05_03_01: opens in place and then offers its zoom. It is drawn open on arrival only when
// the room left last is named Room05_03_01.
class Tamsel_05_03_01_Manager : public InPlaceDoorRoomManager {
 public:
  static void Reflect(SceneType<Tamsel_05_03_01_Manager>& t);

  PictureHandle beforeSprite = nullptr;
  PictureHandle afterSprite = nullptr;
  // The zoom offered while it is open.
  Ref<Node> zoomButton;
  // Whether it is drawn open; not saved.
  bool isOpen = false;

  void UpdateScreen() override;

 protected:
  bool OpenOnArrival() override;
  void SetDrawnOpen(bool open) override { isOpen = open; }
};

}  // namespace quindle
