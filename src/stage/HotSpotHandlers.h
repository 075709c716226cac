#pragma once

#include <vector>

#include "platform/Ref.h"
#include "rooms/BaseRoomManager.h"
#include "rooms/EventButton.h"

namespace quindle {

// A hot spot of a room and the handler the room subscribes to it while the room is shown.
struct HotSpotHandler {
  Ref<EventButton> button;
  EventButton::ClickHandler handler;
};

// Subscribes each handler to its hot spot, in order, through the room's own AddClickHandler; a
// missing hot spot is skipped. A room gives the same list to both calls, so what its hidden step
// removes is exactly what its shown step added.
void AddClickHandlers(BaseRoomManager& room, const std::vector<HotSpotHandler>& hotSpots);
void RemoveClickHandlers(BaseRoomManager& room, const std::vector<HotSpotHandler>& hotSpots);

}  // namespace quindle
