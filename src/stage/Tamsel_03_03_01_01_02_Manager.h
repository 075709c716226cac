#pragma once

#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "stage/InPlaceDoorRoomManager.h"

namespace quindle {

template <class T>
class SceneType;

// Room03_03_01_01_02, the kitchen cupboard. Its lock area is offered until the cupboard key was
// used there; then the cupboard opens in place, showing the item inside until it is got, and is
// drawn open again when the player comes back from either view inside it.
class Tamsel_03_03_01_01_02_Manager : public InPlaceDoorRoomManager {
 public:
  static void Reflect(SceneType<Tamsel_03_03_01_01_02_Manager>& t);

  PictureHandle closeSprite = nullptr;
  // Open with the item still inside, and after it was got.
  PictureHandle openOnSprite = nullptr;
  PictureHandle openOffSprite = nullptr;
  // The lock area, where the key is used by the scene's own content.
  Ref<Node> keyArea;
  // The inner area, offered while the cupboard is open.
  Ref<Node> drawerArea;
  // Whether the cupboard is drawn open; not saved.
  bool isDoorOpen = false;

  void UpdateScreen() override;

 protected:
  bool OpenOnArrival() override;
  void SetDrawnOpen(bool open) override { isDoorOpen = open; }

 private:
  static bool KeyUsed();
};

}  // namespace quindle
