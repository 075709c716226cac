#include "stage/Tamsel_03_04_01_01_Manager.h"

#include "platform/scene/TypeRegistrar.h"
#include "stage/StageCatalogue.h"
#include "state/DataManager.h"

namespace quindle {

PictureHandle Tamsel_03_04_01_01_Manager::DoorLook() {
  return defaultSprite;
}

// The way on opens after the crystal ball was placed and closes for good once the cage is open.
bool Tamsel_03_04_01_01_Manager::IsUnlocked() {
  const DataManager& data = DataManager::Instance();
  return data.UsedItem(stage::CrystalBall) && !data.IsClearFlag(stage::CageOpened);
}

void Tamsel_03_04_01_01_Manager::Reflect(SceneType<Tamsel_03_04_01_01_Manager>& t) {
  t.Field("defaultSprite", &Tamsel_03_04_01_01_Manager::defaultSprite);
  t.Field("animeOpen", &Tamsel_03_04_01_01_Manager::animeOpen);
}

QUINDLE_SCRIPT(Tamsel_03_04_01_01_Manager, LeadOnDoorRoomManager);

}  // namespace quindle
