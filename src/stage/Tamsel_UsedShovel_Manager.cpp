/*
 * Handles a tool that serves two digs: a successful use plays the click sound, settles the
 * inventory, then starts the animation.
 */
#include "stage/Tamsel_UsedShovel_Manager.h"

#include "inventory/ItemManager.h"
#include "platform/scene/TypeRegistrar.h"
#include "stage/StageCatalogue.h"
#include "state/DataManager.h"

namespace quindle {

namespace {

bool BothDigsDone() {
  const DataManager& data = DataManager::Instance();
  return data.IsClearFlag(stage::FirstDigDone) && data.IsClearFlag(stage::SecondDigDone);
}

}  // namespace

void Tamsel_UsedShovel_Manager::UseItem(EventButton& eventButton) {
  // A refused use ends here, with no sound, item or animation.
  if (!UsedItem(useParam.ItemType, useParam.RemoveItem, useParam.UsedFlag)) {
    return;
  }
  PlayClickSound(eventButton);
  // The tool is removed only when both dig flags are set; with just one set, ItemGotAfterUsed is
  // handed over instead.
  if (BothDigsDone()) {
    ItemManager::Instance().RemoveItem(useParam.ItemType);
  } else {
    GiveUnlessNone(useParam.ItemGotAfterUsed);
  }
  StartAnimation(useParam.AnimeParam);
}

QUINDLE_SCRIPT(Tamsel_UsedShovel_Manager, GetAfterUseRoomManager);

}  // namespace quindle
