#pragma once

#include <vector>

#include "navigation/AnimeParameter.h"
#include "platform/Ref.h"
#include "rooms/EventButton.h"
#include "rooms/UseRoomManager.h"

namespace quindle {

template <class T>
class SceneType;

// Room03_02_01_01: an item placed on a hot spot, as in any use room, and an object that plays
// its animation whenever it is tapped. Whether the object can be tapped before the use is the
// scene's choice: the room never shows or hides it.
class Tamsel_03_02_01_01_Manager : public UseRoomManager {
 public:
  static void Reflect(SceneType<Tamsel_03_02_01_01_Manager>& t);

  Ref<EventButton> tapBallButton;
  AnimeParameter ballAnimeParam;

  // Every tap starts the animation, also while one plays, and each one's end redraws the room.
  virtual void TapBall(EventButton& eventButton);
  // Only the use's hot spot is hidden: the object stays offered.
  void OnAnimeStart() override;

 protected:
  // The use's hot spot, then the object.
  std::vector<HotSpot> HotSpots() override;
};

}  // namespace quindle
