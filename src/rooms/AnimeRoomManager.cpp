#include "rooms/AnimeRoomManager.h"

#include "state/DataManager.h"

namespace quindle {

void AnimeRoomManager::OnShown() {
  if (DataManager::Instance().IsClearFlag(endFlag)) {
    UpdateScreen();
  } else {
    StartAnimation(animeParam);
  }
}

void AnimeRoomManager::OnAnimeStart() {
  ShowWhen(inputUI, false);
}

void AnimeRoomManager::OnAnimeEnd() {
  ShowWhen(inputUI, true);
  UpdateScreen();
}

void AnimeRoomManager::UpdateScreen() {
  SetRoomPicture(defaultSprite);
  ShowWhen(inputUI, true);
}

}  // namespace quindle
