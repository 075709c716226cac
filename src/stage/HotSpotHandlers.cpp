/*
 * Applies one subscribe or unsubscribe step to a whole list of hot spots, so a room with several
 * buttons can keep them in a single list.
 */
#include "stage/HotSpotHandlers.h"

namespace quindle {

void AddClickHandlers(BaseRoomManager& room, const std::vector<HotSpotHandler>& hotSpots) {
  for (const HotSpotHandler& hotSpot : hotSpots) {
    room.AddClickHandler(hotSpot.button, hotSpot.handler);
  }
}

void RemoveClickHandlers(BaseRoomManager& room, const std::vector<HotSpotHandler>& hotSpots) {
  for (const HotSpotHandler& hotSpot : hotSpots) {
    room.RemoveClickHandler(hotSpot.button, hotSpot.handler);
  }
}

}  // namespace quindle
