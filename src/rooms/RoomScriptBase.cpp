/*
 * Runs the showing, hiding and animation steps of a room over its HotSpots table.
 */
#include "rooms/RoomScriptBase.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void RoomScriptBase::OnShown() {
  for (const HotSpot& hotSpot : HotSpots()) {
    hotSpot.subscribe();
  }
  OnRoomShown();
}

void RoomScriptBase::OnHidden() {
  // The table is built anew here, so unsubscribing relies on equal handlers, not on the same
  // entries.
  for (const HotSpot& hotSpot : HotSpots()) {
    hotSpot.unsubscribe();
  }
}

void RoomScriptBase::OnAnimeStart() {
  for (const HotSpot& hotSpot : HotSpots()) {
    // Entries for another input's event have an empty button, which ShowWhen skips.
    ShowWhen(hotSpot.button, false);
  }
}

QUINDLE_ABSTRACT_SCRIPT(RoomScriptBase, BaseRoomManager);

}  // namespace quindle
