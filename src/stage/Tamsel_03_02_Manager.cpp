/*
 * With one picture and a lock that always answers open, this door depends on no saved progress; it
 * only supplies the base with its look and opening animation.
 */
#include "stage/Tamsel_03_02_Manager.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

PictureHandle Tamsel_03_02_Manager::DoorLook() {
  return defaultSprite;
}

bool Tamsel_03_02_Manager::IsUnlocked() {
  return true;
}

void Tamsel_03_02_Manager::Reflect(SceneType<Tamsel_03_02_Manager>& t) {
  t.Field("defaultSprite", &Tamsel_03_02_Manager::defaultSprite);
  t.Field("openAnime", &Tamsel_03_02_Manager::openAnime);
}

QUINDLE_SCRIPT(Tamsel_03_02_Manager, LeadOnDoorRoomManager);

}  // namespace quindle
