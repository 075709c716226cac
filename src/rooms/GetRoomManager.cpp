/*
 * Runs a pick-up from showing to redraw: subscribe and draw, pass the tap to PickUp, hide the hot
 * spot while the animation plays, then draw again. The room keeps no progress of its own, so each
 * redraw reads the item's status. UpdateScreen is virtual, so a subclass can change the look and
 * keep the rest.
 */
#include "rooms/GetRoomManager.h"

#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

void GetRoomManager::OnShown() {
  AddClickHandler(getParam.GetButton,
                  EventButton::ClickHandler::Bind(*this, &GetRoomManager::GetItem));
  UpdateScreen();
}

void GetRoomManager::OnHidden() {
  RemoveClickHandler(getParam.GetButton,
                     EventButton::ClickHandler::Bind(*this, &GetRoomManager::GetItem));
}

void GetRoomManager::GetItem(EventButton& eventButton) {
  PickUp(getParam, eventButton);
}

void GetRoomManager::OnAnimeStart() {
  ShowWhen(getParam.GetButton, false);
}

void GetRoomManager::OnAnimeEnd() {
  UpdateScreen();
}

void GetRoomManager::UpdateScreen() {
  // None is the one status that means not picked up; a Used item still gives the after picture.
  const bool got = DataManager::Instance().getItemStatus(getParam.ItemType) != ItemStatus::None;
  const PictureHandle chosen = got ? getParam.AfterSprite : getParam.BeforeSprite;
  SetRoomPicture(chosen);
  // Decided by the state, not by the picture.
  ShowWhen(getParam.GetButton, !got);
  // These two follow the picture: if both looks share one picture, both inputs are shown, while
  // the button above still goes away after the pick-up.
  ShowWhen(getParam.BeforeInputUI, chosen == getParam.BeforeSprite);
  ShowWhen(getParam.AfterInputUI, chosen == getParam.AfterSprite);
}

void GetRoomManager::Reflect(SceneType<GetRoomManager>& t) {
  t.Field("getParam", &GetRoomManager::getParam);
}

QUINDLE_SCRIPT(GetRoomManager, BaseRoomManager);

}  // namespace quindle
