/*
 * Handles a room with one item use: a tap goes to UseOn, which records the use, and UpdateScreen
 * reads that record back.
 */
#include "rooms/UseRoomManager.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

std::vector<RoomScriptBase::HotSpot> UseRoomManager::HotSpots() {
  return {On(useParam.UseButton, &UseRoomManager::UseItem)};
}

void UseRoomManager::UseItem(EventButton& eventButton) {
  UseOn(useParam, eventButton);
}

void UseRoomManager::UpdateScreen() {
  // Must ask with the same item and flag that the use records.
  ShowUseLook(useParam, WasItemUsed(useParam.ItemType, useParam.UsedFlag));
}

void UseRoomManager::Reflect(SceneType<UseRoomManager>& t) {
  t.Field("useParam", &UseRoomManager::useParam);
}

QUINDLE_SCRIPT(UseRoomManager, RoomScriptBase);

}  // namespace quindle
