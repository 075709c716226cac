/*
 * Draws a door that opens in place, using isOpen alone to pick the picture and to swap openButton
 * for zoomButton, so look and input agree.
 */
#include "stage/Tamsel_05_03_01_Manager.h"

#include "platform/scene/TypeRegistrar.h"
#include "stage/StageCatalogue.h"

namespace quindle {

bool Tamsel_05_03_01_Manager::OpenOnArrival() {
  return CameBackFrom({stage::Room05_03_01});
}

void Tamsel_05_03_01_Manager::UpdateScreen() {
  // A change made through SetDrawnOpen becomes visible only once this runs.
  SetRoomPicture(isOpen ? afterSprite : beforeSprite);
  ShowWhen(openButton, !isOpen);
  ShowWhen(zoomButton, isOpen);
}

void Tamsel_05_03_01_Manager::Reflect(SceneType<Tamsel_05_03_01_Manager>& t) {
  t.Field("beforeSprite", &Tamsel_05_03_01_Manager::beforeSprite);
  t.Field("afterSprite", &Tamsel_05_03_01_Manager::afterSprite);
  t.Field("zoomButton", &Tamsel_05_03_01_Manager::zoomButton);
}

QUINDLE_SCRIPT(Tamsel_05_03_01_Manager, InPlaceDoorRoomManager);

}  // namespace quindle
