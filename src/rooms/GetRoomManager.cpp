/*
 * Offers an item until the saved progress shows it was picked up: a tap goes through PickUp, and
 * UpdateScreen draws the room from the item's status.
 */
#include "rooms/GetRoomManager.h"

#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

std::vector<RoomScriptBase::HotSpot> GetRoomManager::HotSpots() {
  return {On(getParam.GetButton, &GetRoomManager::GetItem)};
}

void GetRoomManager::GetItem(EventButton& eventButton) {
  PickUp(getParam, eventButton);
}

void GetRoomManager::UpdateScreen() {
  const bool got = DataManager::Instance().getItemStatus(getParam.ItemType) != ItemStatus::None;
  const PictureHandle chosen = got ? getParam.AfterSprite : getParam.BeforeSprite;
  SetRoomPicture(chosen);
  // Decided by the state, not by the picture.
  ShowWhen(getParam.GetButton, !got);
  // The inputs follow the picture, not the state: when BeforeSprite and AfterSprite are the same
  // picture, both input nodes are shown, before the pick-up and after it.
  ShowWhen(getParam.BeforeInputUI, chosen == getParam.BeforeSprite);
  ShowWhen(getParam.AfterInputUI, chosen == getParam.AfterSprite);
}

void GetRoomManager::Reflect(SceneType<GetRoomManager>& t) {
  t.Field("getParam", &GetRoomManager::getParam);
}

QUINDLE_SCRIPT(GetRoomManager, RoomScriptBase);

}  // namespace quindle
