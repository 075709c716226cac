/*
 * Turns a tap on the hot spot into a click sound and an animation run, during which inputUI is
 * hidden. No flag is read or written, so earlier runs leave no trace in the saved progress.
 */
#include "rooms/AnimeAfterTapRoomManager.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

std::vector<RoomScriptBase::HotSpot> AnimeAfterTapRoomManager::HotSpots() {
  return {On(animeButton, &AnimeAfterTapRoomManager::TapAnime)};
}

void AnimeAfterTapRoomManager::TapAnime(EventButton& eventButton) {
  PlayClickSound(eventButton);
  StartAnimation(animeParam);
}

void AnimeAfterTapRoomManager::OnAnimeStart() {
  ShowWhen(inputUI, false);
}

void AnimeAfterTapRoomManager::UpdateScreen() {
  SetRoomPicture(defaultSprite);
  // Undoes the hiding in OnAnimeStart; without it the controls would stay hidden after the first
  // run.
  ShowWhen(inputUI, true);
}

void AnimeAfterTapRoomManager::Reflect(SceneType<AnimeAfterTapRoomManager>& t) {
  t.Field("defaultSprite", &AnimeAfterTapRoomManager::defaultSprite);
  t.Field("animeButton", &AnimeAfterTapRoomManager::animeButton);
  t.Field("animeParam", &AnimeAfterTapRoomManager::animeParam);
  t.Field("inputUI", &AnimeAfterTapRoomManager::inputUI);
}

QUINDLE_SCRIPT(AnimeAfterTapRoomManager, RoomScriptBase);

}  // namespace quindle
