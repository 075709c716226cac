/*
 * Adds the item set in the scene to the inventory when the sort puzzle's Correct step runs; the
 * field must be set.
 */
#include "stage/Tamsel_05_03_Manager.h"

#include "inventory/ItemManager.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void Tamsel_05_03_Manager::Correct() {
  ItemManager::Instance().AddItem(gotItemType);
}

void Tamsel_05_03_Manager::Reflect(SceneType<Tamsel_05_03_Manager>& t) {
  t.Field("gotItemType", &Tamsel_05_03_Manager::gotItemType).Required();
}

QUINDLE_SCRIPT(Tamsel_05_03_Manager, SortRoomManager);

}  // namespace quindle
