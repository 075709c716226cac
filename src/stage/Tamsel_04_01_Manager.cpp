/*
 * Runs a two-step exchange in which each tap passes through HotSpots to a handler that calls
 * PickUp or UseOn. The class stores no progress; UpdateScreen works out the step from two item
 * states. It also shows inputUI again after OnAnimeStart has hidden it.
 */
#include "stage/Tamsel_04_01_Manager.h"

#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

std::vector<RoomScriptBase::HotSpot> Tamsel_04_01_Manager::HotSpots() {
  return {On(getParam.GetButton, &Tamsel_04_01_Manager::GetItem),
          On(useParam.UseButton, &Tamsel_04_01_Manager::UseItem)};
}

void Tamsel_04_01_Manager::GetItem(EventButton& eventButton) {
  PickUp(getParam, eventButton);
}

void Tamsel_04_01_Manager::UseItem(EventButton& eventButton) {
  UseOn(useParam, eventButton);
}

void Tamsel_04_01_Manager::OnAnimeStart() {
  ShowWhen(inputUI, false);
}

void Tamsel_04_01_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  const bool taken = data.GotItem(getParam.ItemType);
  // Needs the Used state: while the second item is only carried, given stays false and its use
  // remains on offer.
  const bool given = data.UsedItem(useParam.ItemType);
  PictureHandle chosen = getParam.BeforeSprite;
  // Tested before taken because both can hold at once, and the later step must decide the look.
  if (given) {
    chosen = useParam.AfterSprite;
  } else if (taken) {
    chosen = getParam.AfterSprite;
  }
  SetRoomPicture(chosen);
  ShowWhen(getParam.GetButton, !taken);
  ShowWhen(getParam.AfterInputUI, taken && !given);
  ShowWhen(useParam.UseButton, taken && !given);
  ShowWhen(inputUI, true);
}

void Tamsel_04_01_Manager::Reflect(SceneType<Tamsel_04_01_Manager>& t) {
  t.Field("getParam", &Tamsel_04_01_Manager::getParam);
  t.Field("useParam", &Tamsel_04_01_Manager::useParam);
  t.Field("inputUI", &Tamsel_04_01_Manager::inputUI);
}

QUINDLE_SCRIPT(Tamsel_04_01_Manager, RoomScriptBase);

}  // namespace quindle
