/*
 * Ties a pick-up hot spot and a use hot spot to the shared PickUp and UseOn steps, and leaves the
 * choice of look to the derived rooms.
 */
#include "rooms/GetAndUseRoomManager.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

std::vector<RoomScriptBase::HotSpot> GetAndUseRoomManager::HotSpots() {
  return {On(getParam.GetButton, &GetAndUseRoomManager::GetItem),
          On(useParam.UseButton, &GetAndUseRoomManager::UseItem)};
}

void GetAndUseRoomManager::GetItem(EventButton& eventButton) {
  PickUp(getParam, eventButton);
}

void GetAndUseRoomManager::UseItem(EventButton& eventButton) {
  UseOn(useParam, eventButton);
}

void GetAndUseRoomManager::Reflect(SceneType<GetAndUseRoomManager>& t) {
  t.Field("getParam", &GetAndUseRoomManager::getParam);
  t.Field("useParam", &GetAndUseRoomManager::useParam);
}

// Registered as abstract because UpdateScreen is still pure here.
QUINDLE_ABSTRACT_SCRIPT(GetAndUseRoomManager, RoomScriptBase);

}  // namespace quindle
