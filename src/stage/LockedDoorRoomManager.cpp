/*
 * Adds to the lead-on door a zoom button, offered while the door is locked.
 */
#include "stage/LockedDoorRoomManager.h"

namespace quindle {

void LockedDoorRoomManager::UpdateScreen() {
  LeadOnDoorRoomManager::UpdateScreen();
  // Undoes the hiding done in OnAnimeStart.
  ShowWhen(inputUI, true);
  ShowWhen(zoomButton, !IsUnlocked());
}

void LockedDoorRoomManager::OnAnimeStart() {
  ShowWhen(inputUI, false);
}

}  // namespace quindle
