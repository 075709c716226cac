/*
 * Answers two questions for the locked-door base class: which picture to show, the same whether
 * locked or not, and whether the item and flag in useParam count as used.
 */
#include "stage/Tamsel_03_03_Manager.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

PictureHandle Tamsel_03_03_Manager::DoorLook() {
  return useParam.BeforeSprite;
}

bool Tamsel_03_03_Manager::IsUnlocked() {
  return WasItemUsed(useParam.ItemType, useParam.UsedFlag);
}

void Tamsel_03_03_Manager::Reflect(SceneType<Tamsel_03_03_Manager>& t) {
  t.Field("useParam", &Tamsel_03_03_Manager::useParam);
}

QUINDLE_SCRIPT(Tamsel_03_03_Manager, LockedDoorRoomManager);

}  // namespace quindle
