/*
 * The door's picture is chosen from both uses saved in the close-up, but its lock asks about the
 * second alone, so the first use never unlocks it.
 */
#include "stage/Tamsel_02_01_01_02_Manager.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

PictureHandle Tamsel_02_01_01_02_Manager::DoorLook() {
  return LookAfterTwoUses(useParam1, useParam2);
}

bool Tamsel_02_01_01_02_Manager::IsUnlocked() {
  return WasItemUsed(useParam2.ItemType, useParam2.UsedFlag);
}

void Tamsel_02_01_01_02_Manager::Reflect(SceneType<Tamsel_02_01_01_02_Manager>& t) {
  t.Field("useParam1", &Tamsel_02_01_01_02_Manager::useParam1);
  t.Field("useParam2", &Tamsel_02_01_01_02_Manager::useParam2);
}

QUINDLE_SCRIPT(Tamsel_02_01_01_02_Manager, LockedDoorRoomManager);

}  // namespace quindle
