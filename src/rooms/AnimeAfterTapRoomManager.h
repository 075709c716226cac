#pragma once

#include "navigation/AnimeParameter.h"
#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "rooms/BaseRoomManager.h"
#include "rooms/EventButton.h"

namespace quindle {

template <class T>
class SceneType;

// A room that plays its animation on every tap of a hot spot and then returns to its default
// picture. It records nothing.
class AnimeAfterTapRoomManager : public BaseRoomManager {
 public:
  static void Reflect(SceneType<AnimeAfterTapRoomManager>& t);

  PictureHandle defaultSprite = nullptr;
  Ref<EventButton> animeButton;
  AnimeParameter animeParam;
  Ref<Node> inputUI;

 protected:
  void OnShown() override;
  void OnHidden() override;

 public:
  // Subscribed to the hot spot while the room is shown.
  virtual void TapAnime(EventButton& eventButton);

  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  void UpdateScreen();
};

}  // namespace quindle
