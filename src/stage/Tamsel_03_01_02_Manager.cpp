/*
 * Everything drawn here follows isDoorOpen, which is changed through SetDrawnOpen, and
 * UpdateScreen turns it into a picture and one of two inputs.
 */
#include "stage/Tamsel_03_01_02_Manager.h"

#include "platform/scene/TypeRegistrar.h"
#include "stage/StageCatalogue.h"
#include "state/DataManager.h"

namespace quindle {

bool Tamsel_03_01_02_Manager::OpenOnArrival() {
  return CameBackFrom({stage::Room03_01_02_01});
}

void Tamsel_03_01_02_Manager::UpdateScreen() {
  PictureHandle chosen = closeSprite;
  if (isDoorOpen) {
    // The sweep counts only while the door is open: Clear gives openAfterSprite, otherwise
    // openBeforeSprite. A closed door looks the same before and after the cleaning.
    chosen = DataManager::Instance().IsClearFlag(sweepLogic) ? openAfterSprite : openBeforeSprite;
  }
  SetRoomPicture(chosen);
  ShowWhen(openButton, !isDoorOpen);
  ShowWhen(zoomButton, isDoorOpen);
}

void Tamsel_03_01_02_Manager::Reflect(SceneType<Tamsel_03_01_02_Manager>& t) {
  t.Field("sweepLogic", &Tamsel_03_01_02_Manager::sweepLogic).Required();
  t.Field("closeSprite", &Tamsel_03_01_02_Manager::closeSprite);
  t.Field("openBeforeSprite", &Tamsel_03_01_02_Manager::openBeforeSprite);
  t.Field("openAfterSprite", &Tamsel_03_01_02_Manager::openAfterSprite);
  t.Field("zoomButton", &Tamsel_03_01_02_Manager::zoomButton);
}

QUINDLE_SCRIPT(Tamsel_03_01_02_Manager, InPlaceDoorRoomManager);

}  // namespace quindle
