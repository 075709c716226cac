/*
 * Chooses the bear's picture from two item states at each screen update and changes no progress.
 */
#include "stage/Tamsel_04_Manager.h"

#include "platform/scene/TypeRegistrar.h"
#include "stage/StageCatalogue.h"
#include "state/DataManager.h"

namespace quindle {

void Tamsel_04_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  PictureHandle chosen = beforeSprite;
  // Tested first, so a Used lute decides the look even if the gift was never got; a lute only
  // carried does not count.
  if (data.UsedItem(stage::Lute)) {
    chosen = afterOnSprite;
  } else if (data.GotItem(stage::BearsGift)) {
    chosen = afterOffSprite;
  }
  SetRoomPicture(chosen);
}

void Tamsel_04_Manager::Reflect(SceneType<Tamsel_04_Manager>& t) {
  t.Field("beforeSprite", &Tamsel_04_Manager::beforeSprite);
  t.Field("afterOffSprite", &Tamsel_04_Manager::afterOffSprite);
  t.Field("afterOnSprite", &Tamsel_04_Manager::afterOnSprite);
}

QUINDLE_SCRIPT(Tamsel_04_Manager, RoomScriptBase);

}  // namespace quindle
