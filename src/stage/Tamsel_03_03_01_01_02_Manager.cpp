/*
 * Two saved facts, the key's use and the item inside being got, combine with the unsaved
 * isDoorOpen to give the picture and the one area offered.
 */
#include "stage/Tamsel_03_03_01_01_02_Manager.h"

#include "platform/scene/TypeRegistrar.h"
#include "stage/StageCatalogue.h"
#include "state/DataManager.h"

namespace quindle {

bool Tamsel_03_03_01_01_02_Manager::KeyUsed() {
  return DataManager::Instance().UsedItem(stage::CupboardKey);
}

bool Tamsel_03_03_01_01_02_Manager::OpenOnArrival() {
  // The key is checked first, so coming back from an inner view cannot open a cupboard whose key
  // was not used.
  return KeyUsed() &&
         CameBackFrom({stage::Room03_03_01_01_02_02, stage::Room03_03_01_01_02_02_open});
}

void Tamsel_03_03_01_01_02_Manager::UpdateScreen() {
  const bool keyUsed = KeyUsed();
  PictureHandle chosen = closeSprite;
  if (isDoorOpen) {
    chosen = DataManager::Instance().GotItem(stage::CupboardItem) ? openOffSprite : openOnSprite;
  }
  SetRoomPicture(chosen);
  // Exactly one area is offered: without the key's use keyArea, whatever isDoorOpen says; with it,
  // openButton while closed and drawerArea while open.
  ShowWhen(keyArea, !keyUsed);
  ShowWhen(drawerArea, isDoorOpen && keyUsed);
  ShowWhen(openButton, !isDoorOpen && keyUsed);
}

void Tamsel_03_03_01_01_02_Manager::Reflect(SceneType<Tamsel_03_03_01_01_02_Manager>& t) {
  t.Field("closeSprite", &Tamsel_03_03_01_01_02_Manager::closeSprite);
  t.Field("openOnSprite", &Tamsel_03_03_01_01_02_Manager::openOnSprite);
  t.Field("openOffSprite", &Tamsel_03_03_01_01_02_Manager::openOffSprite);
  t.Field("keyArea", &Tamsel_03_03_01_01_02_Manager::keyArea);
  t.Field("drawerArea", &Tamsel_03_03_01_01_02_Manager::drawerArea);
}

QUINDLE_SCRIPT(Tamsel_03_03_01_01_02_Manager, InPlaceDoorRoomManager);

}  // namespace quindle
