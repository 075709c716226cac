#pragma once

#include "rooms/FlagParameter.h"
#include "rooms/UseRoomManager.h"

namespace quindle {

template <class T>
class SceneType;

// A use room with a third look: once the item is used up and the flag is Clear as well. Which
// look is shown depends on the item's Used state alone, not on the use's own flag.
class FlagAfterUseRoomManager : public UseRoomManager {
 public:
  static void Reflect(SceneType<FlagAfterUseRoomManager>& t);

  FlagParameter flagParam;

  void UpdateScreen() override;
};

}  // namespace quindle
