#pragma once

#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "stage/InPlaceDoorRoomManager.h"
#include "state/LogicFlags.h"

namespace quindle {

template <class T>
class SceneType;

// Room03_01_02: a door opened in place, drawn open again when the player comes back from the
// space behind it (Room03_01_02_01). Open, it shows that space cleaned once sweepLogic is Clear,
// and offers the zoom into it.
class Tamsel_03_01_02_Manager : public InPlaceDoorRoomManager {
 public:
  static void Reflect(SceneType<Tamsel_03_01_02_Manager>& t);

  // Clear once the space behind the door has been cleaned.
  LogicFlags sweepLogic = LogicFlags::LogicFlag001;
  PictureHandle closeSprite = nullptr;
  PictureHandle openBeforeSprite = nullptr;
  PictureHandle openAfterSprite = nullptr;
  // The zoom into the space behind the open door.
  Ref<Node> zoomButton;
  // Whether the door is drawn open; not saved.
  bool isDoorOpen = false;

  void UpdateScreen() override;

 protected:
  bool OpenOnArrival() override;
  void SetDrawnOpen(bool open) override { isDoorOpen = open; }
};

}  // namespace quindle
