#pragma once

#include "rooms/GetAndUseRoomManager.h"

namespace quindle {

// A room where a pick-up uncovers a use: nothing done, then picked up, then used. The use hot spot
// appears after the pick-up when the use's before picture is the pick-up's after picture.
class UseAfterGetRoomManager : public GetAndUseRoomManager {
 public:
  void UpdateScreen() override;
};

}  // namespace quindle
