/*
 * Adds to the lead-on door a zoom and a group of inputs, which OnAnimeStart hides and UpdateScreen
 * shows again.
 */
#include "stage/LockedDoorRoomManager.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void LockedDoorRoomManager::UpdateScreen() {
  LeadOnDoorRoomManager::UpdateScreen();
  ShowWhen(inputUI, true);
  // The opposite of openButton's test, so one of the two is offered, not both.
  ShowWhen(zoomButton, !IsUnlocked());
}

void LockedDoorRoomManager::OnAnimeStart() {
  ShowWhen(inputUI, false);
}

void LockedDoorRoomManager::Reflect(SceneType<LockedDoorRoomManager>& t) {
  t.Field("zoomButton", &LockedDoorRoomManager::zoomButton);
  t.Field("animeParam", &LockedDoorRoomManager::animeParam);
  t.Field("inputUI", &LockedDoorRoomManager::inputUI);
}

QUINDLE_ABSTRACT_SCRIPT(LockedDoorRoomManager, LeadOnDoorRoomManager);

}  // namespace quindle
