/*
 * Two saved facts, talkLogic being Clear and the item being used, decide what UpdateScreen offers.
 * Talk and Move both start animations that finish in OnAnimeEnd, where isMove chooses between
 * travelling and redrawing.
 */
#include "stage/Tamsel_02_03_01_02_01_01_Manager.h"

#include "navigation/RoomManager.h"
#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

std::vector<RoomScriptBase::HotSpot> Tamsel_02_03_01_02_01_01_Manager::HotSpots() {
  std::vector<HotSpot> hotSpots = UseRoomManager::HotSpots();
  hotSpots.push_back(On(talkButton, &Tamsel_02_03_01_02_01_01_Manager::Talk));
  hotSpots.push_back(On(moveButton, &Tamsel_02_03_01_02_01_01_Manager::Move));
  return hotSpots;
}

void Tamsel_02_03_01_02_01_01_Manager::Talk(EventButton& eventButton) {
  isMove = false;
  PlayClickSound(eventButton);
  // Saved before the animation, so the redraw at its end already withdraws the talk and offers the
  // use.
  DataManager::Instance().SaveFlagStatus(talkLogic, LogicStatus::Clear);
  StartAnimation(talkAnimeParam);
}

void Tamsel_02_03_01_02_01_01_Manager::Move(EventButton& eventButton) {
  isMove = true;
  PlayClickSound(eventButton);
  StartAnimation(moveAnimeParam);
}

void Tamsel_02_03_01_02_01_01_Manager::OnAnimeStart() {
  ShowWhen(inputUI, false);
}

// The inherited use ends here too and does not set isMove. It can count on false, because Talk
// comes before it and Move is offered only after the item is given.
void Tamsel_02_03_01_02_01_01_Manager::OnAnimeEnd() {
  if (isMove) {
    RoomManager::Instance().MoveRoom(destinationRoom);
  } else {
    UpdateScreen();
  }
}

// The base draws first, so that the choices below, which also depend on the talk, have the last
// word on the use's hot spot.
void Tamsel_02_03_01_02_01_01_Manager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  const bool talked = DataManager::Instance().IsClearFlag(talkLogic);
  const bool given = WasItemUsed(useParam.ItemType, useParam.UsedFlag);
  ShowWhen(balloon, talked && !given);
  ShowWhen(talkButton, !talked);
  ShowWhen(inputUI, true);
  ShowWhen(useParam.UseButton, talked && !given);
  // Depends on the item alone: if it counted as given without the talk, talkButton and moveButton
  // would both be offered.
  ShowWhen(moveButton, given);
}

void Tamsel_02_03_01_02_01_01_Manager::Reflect(SceneType<Tamsel_02_03_01_02_01_01_Manager>& t) {
  t.Field("inputUI", &Tamsel_02_03_01_02_01_01_Manager::inputUI);
  t.Field("balloon", &Tamsel_02_03_01_02_01_01_Manager::balloon);
  t.Field("talkButton", &Tamsel_02_03_01_02_01_01_Manager::talkButton);
  t.Field("talkLogic", &Tamsel_02_03_01_02_01_01_Manager::talkLogic).Required();
  t.Field("talkAnimeParam", &Tamsel_02_03_01_02_01_01_Manager::talkAnimeParam);
  t.Field("moveButton", &Tamsel_02_03_01_02_01_01_Manager::moveButton);
  t.Field("moveAnimeParam", &Tamsel_02_03_01_02_01_01_Manager::moveAnimeParam);
  t.Field("destinationRoom", &Tamsel_02_03_01_02_01_01_Manager::destinationRoom);
}

QUINDLE_SCRIPT(Tamsel_02_03_01_02_01_01_Manager, UseRoomManager);

}  // namespace quindle
