/*
 * Plays the room's animation on each showing until endFlag is Clear, and from then on just draws
 * the room. The flag is only read here, so the animation repeats until other code sets it.
 */
#include "rooms/AnimeRoomManager.h"

#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

void AnimeRoomManager::OnRoomShown() {
  if (DataManager::Instance().IsClearFlag(endFlag)) {
    UpdateScreen();
  } else {
    StartAnimation(animeParam);
  }
}

void AnimeRoomManager::OnAnimeStart() {
  ShowWhen(inputUI, false);
}

void AnimeRoomManager::UpdateScreen() {
  SetRoomPicture(defaultSprite);
  // Brings back what OnAnimeStart hid.
  ShowWhen(inputUI, true);
}

void AnimeRoomManager::Reflect(SceneType<AnimeRoomManager>& t) {
  t.Field("defaultSprite", &AnimeRoomManager::defaultSprite);
  t.Field("animeParam", &AnimeRoomManager::animeParam);
  t.Field("inputUI", &AnimeRoomManager::inputUI);
  t.Field("endFlag", &AnimeRoomManager::endFlag).Required();
}

QUINDLE_SCRIPT(AnimeRoomManager, RoomScriptBase);

}  // namespace quindle
