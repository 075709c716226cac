/*
 * Lets the base draw the pick-up's own look first and then replaces the picture if the item counts
 * as used; in the other order the base's picture could cover the third look.
 */
#include "stage/Tamsel_02_01_01_01_Manager.h"

#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

void Tamsel_02_01_01_01_Manager::UpdateScreen() {
  GetAfterFlagRoomManager::UpdateScreen();
  if (DataManager::Instance().UsedItem(useParam.ItemType)) {
    SetRoomPicture(useParam.AfterSprite);
  }
}

void Tamsel_02_01_01_01_Manager::Reflect(SceneType<Tamsel_02_01_01_01_Manager>& t) {
  t.Field("useParam", &Tamsel_02_01_01_01_Manager::useParam);
}

QUINDLE_SCRIPT(Tamsel_02_01_01_01_Manager, GetAfterFlagRoomManager);

}  // namespace quindle
