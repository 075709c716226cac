#pragma once

#include <vector>

#include "navigation/AnimeParameter.h"
#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "rooms/EventButton.h"
#include "rooms/RoomScriptBase.h"

namespace quindle {

template <class T>
class SceneType;

// A room that plays its animation on every tap of a hot spot and then returns to its default
// picture. It records nothing.
class AnimeAfterTapRoomManager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<AnimeAfterTapRoomManager>& t);

  PictureHandle defaultSprite = nullptr;
  Ref<EventButton> animeButton;
  AnimeParameter animeParam;
  Ref<Node> inputUI;

  virtual void TapAnime(EventButton& eventButton);
  // The hot spot stays: a tap during the animation starts another run.
  void OnAnimeStart() override;
  void UpdateScreen() override;

 protected:
  std::vector<HotSpot> HotSpots() override;
};

}  // namespace quindle
