/*
 * Picks one picture for the whole basement from item states and the cage's flag, reading progress
 * without changing it.
 */
#include "stage/Tamsel_03_04_Manager.h"

#include "platform/scene/TypeRegistrar.h"
#include "stage/StageCatalogue.h"
#include "state/DataManager.h"

namespace quindle {

void Tamsel_03_04_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  PictureHandle chosen = getParam.BeforeSprite;
  // The first match wins: with the feather used and the crystal ball got but the cage still
  // closed, afterOffSprite is chosen over afterOnSprite.
  if (data.GotItem(stage::Flask)) {
    chosen = openOffSprite;
  } else if (data.IsClearFlag(stage::CageOpened)) {
    chosen = openOnSprite;
  } else if (data.GotItem(stage::CrystalBall)) {
    chosen = afterOffSprite;
  } else if (data.UsedItem(stage::BurningFeather)) {
    // Needs the Used state, so a feather that is only carried leaves the choice to getParam's two
    // pictures.
    chosen = afterOnSprite;
  } else if (data.GotItem(getParam.ItemType)) {
    chosen = getParam.AfterSprite;
  }
  SetRoomPicture(chosen);
}

void Tamsel_03_04_Manager::Reflect(SceneType<Tamsel_03_04_Manager>& t) {
  t.Field("getParam", &Tamsel_03_04_Manager::getParam);
  t.Field("afterOnSprite", &Tamsel_03_04_Manager::afterOnSprite);
  t.Field("afterOffSprite", &Tamsel_03_04_Manager::afterOffSprite);
  t.Field("openOnSprite", &Tamsel_03_04_Manager::openOnSprite);
  t.Field("openOffSprite", &Tamsel_03_04_Manager::openOffSprite);
}

QUINDLE_SCRIPT(Tamsel_03_04_Manager, RoomScriptBase);

}  // namespace quindle
