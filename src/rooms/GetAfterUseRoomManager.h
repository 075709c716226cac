#pragma once

#include "rooms/GetAndUseRoomManager.h"

namespace quindle {

// A room where a use uncovers a pick-up: nothing done, then used, then picked up. The pick-up hot
// spot appears after the use when the pick-up's before picture is the use's after picture.
class GetAfterUseRoomManager : public GetAndUseRoomManager {
 public:
  void UpdateScreen() override;
};

}  // namespace quindle
