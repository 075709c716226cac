/*
 * A tap on the gate ends in one of two animations: the use's own when the item is accepted,
 * animeParam otherwise. Only the first path hands over an item, and UpdateScreen asks for the
 * house key alone.
 */
#include "stage/Tamsel_02_03_01_01_Manager.h"

#include "platform/scene/TypeRegistrar.h"
#include "stage/StageCatalogue.h"
#include "state/DataManager.h"

namespace quindle {

std::vector<RoomScriptBase::HotSpot> Tamsel_02_03_01_01_Manager::HotSpots() {
  return {On(useParam.UseButton, &Tamsel_02_03_01_01_Manager::UseItem)};
}

void Tamsel_02_03_01_01_Manager::UseItem(EventButton& eventButton) {
  PlayClickSound(eventButton);
  if (UsedItem(useParam.ItemType, useParam.RemoveItem, useParam.UsedFlag)) {
    // Given before the animation starts, so a redraw after it already finds the key. If
    // ItemGotAfterUsed were another item, the use would leave the look unchanged.
    GiveUnlessNone(useParam.ItemGotAfterUsed);
    StartAnimation(useParam.AnimeParam);
  } else {
    StartAnimation(animeParam);
  }
}

void Tamsel_02_03_01_01_Manager::UpdateScreen() {
  // The look follows the key, however it was got, not the use.
  ShowUseLook(useParam, DataManager::Instance().GotItem(stage::HouseKey));
}

void Tamsel_02_03_01_01_Manager::Reflect(SceneType<Tamsel_02_03_01_01_Manager>& t) {
  t.Field("useParam", &Tamsel_02_03_01_01_Manager::useParam);
  t.Field("animeParam", &Tamsel_02_03_01_01_Manager::animeParam);
}

QUINDLE_SCRIPT(Tamsel_02_03_01_01_Manager, RoomScriptBase);

}  // namespace quindle
