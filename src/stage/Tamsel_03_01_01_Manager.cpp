/*
 * The lock is read from the saved LogicFlag on each call and no copy is kept here, while the
 * picture is BeforeSprite whether the door is locked or not.
 */
#include "stage/Tamsel_03_01_01_Manager.h"

#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

PictureHandle Tamsel_03_01_01_Manager::DoorLook() {
  return flagParam.BeforeSprite;
}

bool Tamsel_03_01_01_Manager::IsUnlocked() {
  return DataManager::Instance().IsClearFlag(flagParam.LogicFlag);
}

void Tamsel_03_01_01_Manager::Reflect(SceneType<Tamsel_03_01_01_Manager>& t) {
  t.Field("flagParam", &Tamsel_03_01_01_Manager::flagParam);
}

QUINDLE_SCRIPT(Tamsel_03_01_01_Manager, LockedDoorRoomManager);

}  // namespace quindle
