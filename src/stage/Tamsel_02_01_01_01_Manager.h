#pragma once

#include "rooms/GetAfterFlagRoomManager.h"
#include "rooms/UseParameter.h"

namespace quindle {

template <class T>
class SceneType;

// A pick-up offered once a flag is Clear, with a third look once an item used in another view
// is Used. Which nodes are shown follows the pick-up's own look, whatever the third look.
class Tamsel_02_01_01_01_Manager : public GetAfterFlagRoomManager {
 public:
  static void Reflect(SceneType<Tamsel_02_01_01_01_Manager>& t);

  // Only the item and the after picture are read.
  UseParameter useParam;

  void UpdateScreen() override;
};

}  // namespace quindle
