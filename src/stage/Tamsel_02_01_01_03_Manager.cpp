/*
 * One saved flag, BeeFlown, drives this view. A tap sets the flag and starts the flight, and
 * UpdateScreen derives the picture, the bee's hot spot and the later inputs from it.
 */
#include "stage/Tamsel_02_01_01_03_Manager.h"

#include "platform/scene/TypeRegistrar.h"
#include "stage/StageCatalogue.h"
#include "state/DataManager.h"

namespace quindle {

std::vector<RoomScriptBase::HotSpot> Tamsel_02_01_01_03_Manager::HotSpots() {
  return {On(beeButton, &Tamsel_02_01_01_03_Manager::flyBee)};
}

void Tamsel_02_01_01_03_Manager::flyBee(EventButton& eventButton) {
  PlayClickSound(eventButton);
  DataManager::Instance().SaveFlagStatus(stage::BeeFlown, LogicStatus::Clear);
  StartAnimation(animeBee);
}

// Neither input is offered during the flight: a second tap on the bee would start it again. Here
// only UpdateScreen shows afterUI again, so a redraw has to follow the animation.
void Tamsel_02_01_01_03_Manager::OnAnimeStart() {
  ShowWhen(beeButton, false);
  ShowWhen(afterUI, false);
}

void Tamsel_02_01_01_03_Manager::UpdateScreen() {
  const bool flown = DataManager::Instance().IsClearFlag(stage::BeeFlown);
  SetRoomPicture(flown ? afterSprite : beforeSprite);
  ShowWhen(beeButton, !flown);
  ShowWhen(afterUI, flown);
}

void Tamsel_02_01_01_03_Manager::Reflect(SceneType<Tamsel_02_01_01_03_Manager>& t) {
  t.Field("beforeSprite", &Tamsel_02_01_01_03_Manager::beforeSprite);
  t.Field("afterSprite", &Tamsel_02_01_01_03_Manager::afterSprite);
  t.Field("beeButton", &Tamsel_02_01_01_03_Manager::beeButton);
  t.Field("afterUI", &Tamsel_02_01_01_03_Manager::afterUI);
  t.Field("animeBee", &Tamsel_02_01_01_03_Manager::animeBee);
}

QUINDLE_SCRIPT(Tamsel_02_01_01_03_Manager, RoomScriptBase);

}  // namespace quindle
