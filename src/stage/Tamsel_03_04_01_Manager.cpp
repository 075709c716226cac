/*
 * Draws the cage view and offers its hot spots from the same three facts: the cage's flag, the
 * flask's state and the state of getParam's item. Taps reach handlers that go straight to PickUp,
 * so what can be taken rests on UpdateScreen having run on the current state.
 */
#include "stage/Tamsel_03_04_01_Manager.h"

#include "platform/scene/TypeRegistrar.h"
#include "stage/StageCatalogue.h"
#include "state/DataManager.h"

namespace quindle {

std::vector<RoomScriptBase::HotSpot> Tamsel_03_04_01_Manager::HotSpots() {
  return {On(getParam.GetButton, &Tamsel_03_04_01_Manager::GetItem),
          On(getFrascoParam.GetButton, &Tamsel_03_04_01_Manager::GetFrasco)};
}

void Tamsel_03_04_01_Manager::GetItem(EventButton& eventButton) {
  PickUp(getParam, eventButton);
}

void Tamsel_03_04_01_Manager::GetFrasco(EventButton& eventButton) {
  PickUp(getFrascoParam, eventButton);
}

void Tamsel_03_04_01_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  const bool open = data.IsClearFlag(stage::CageOpened);
  const bool flaskTaken = data.GotItem(stage::Flask);
  const bool itemTaken = data.GotItem(getParam.ItemType);
  if (open) {
    SetRoomPicture(flaskTaken ? openOffSprite : openOnSprite);
  } else {
    SetRoomPicture(itemTaken ? getParam.AfterSprite : getParam.BeforeSprite);
  }
  // Does not depend on open: an item left in front can still be taken once the cage is open.
  ShowWhen(getParam.GetButton, !itemTaken);
  ShowWhen(getFrascoParam.GetButton, open && !flaskTaken);
  // Takes over from the flask's hot spot: a closed cage offers neither, an open one with the flask
  // inside offers the flask, and an open one without it offers binArea.
  binArea->SetActive(open && flaskTaken);
}

void Tamsel_03_04_01_Manager::Reflect(SceneType<Tamsel_03_04_01_Manager>& t) {
  t.Field("getParam", &Tamsel_03_04_01_Manager::getParam);
  t.Field("openOnSprite", &Tamsel_03_04_01_Manager::openOnSprite);
  t.Field("openOffSprite", &Tamsel_03_04_01_Manager::openOffSprite);
  t.Field("binArea", &Tamsel_03_04_01_Manager::binArea).Required();
  t.Field("getFrascoParam", &Tamsel_03_04_01_Manager::getFrascoParam);
}

QUINDLE_SCRIPT(Tamsel_03_04_01_Manager, RoomScriptBase);

}  // namespace quindle
