#pragma once

#include "rooms/GetAfterUseRoomManager.h"

namespace quindle {

// Every dig spot: the shovel is used on the spot, uncovering the item to pick up there. The
// spot's use keeps the shovel and clears its own dig flag; once both dig flags are Clear, the
// dig that cleared the second one takes the shovel out of the bar instead of handing over the
// use's follow-up item.
class Tamsel_UsedShovel_Manager : public GetAfterUseRoomManager {
 public:
  void UseItem(EventButton& eventButton) override;
};

}  // namespace quindle
