/*
 * Plays a frame animation on a tap and then restores the resting view. TapAnime starts the base
 * sequence, which calls OnAnimeStart to hide inputUI, shows the frames and calls OnAnimeEnd, where
 * UpdateScreen brings back the default picture and the inputs.
 */
#include "rooms/AnimeAfterTapRoomManager.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void AnimeAfterTapRoomManager::OnShown() {
  AddClickHandler(animeButton,
                  EventButton::ClickHandler::Bind(*this, &AnimeAfterTapRoomManager::TapAnime));
  // Needed after a visit that was left mid-animation: OnAnimeEnd did not run then, so inputUI is
  // still hidden.
  UpdateScreen();
}

void AnimeAfterTapRoomManager::OnHidden() {
  RemoveClickHandler(animeButton,
                     EventButton::ClickHandler::Bind(*this, &AnimeAfterTapRoomManager::TapAnime));
}

void AnimeAfterTapRoomManager::TapAnime(EventButton& eventButton) {
  PlayClickSound(eventButton);
  StartAnimation(animeParam);
}

// The hot spot stays: a tap during the animation starts another run.
void AnimeAfterTapRoomManager::OnAnimeStart() {
  ShowWhen(inputUI, false);
}

void AnimeAfterTapRoomManager::OnAnimeEnd() {
  UpdateScreen();
}

void AnimeAfterTapRoomManager::UpdateScreen() {
  SetRoomPicture(defaultSprite);
  ShowWhen(inputUI, true);
}

void AnimeAfterTapRoomManager::Reflect(SceneType<AnimeAfterTapRoomManager>& t) {
  t.Field("defaultSprite", &AnimeAfterTapRoomManager::defaultSprite);
  t.Field("animeButton", &AnimeAfterTapRoomManager::animeButton);
  t.Field("animeParam", &AnimeAfterTapRoomManager::animeParam);
  t.Field("inputUI", &AnimeAfterTapRoomManager::inputUI);
}

QUINDLE_SCRIPT(AnimeAfterTapRoomManager, BaseRoomManager);

}  // namespace quindle
