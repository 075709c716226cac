#pragma once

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

 protected:
  void OnShown() override;
  void OnHidden() override;

 public:
  // Subscribed to the object while the room is shown; every tap starts the animation, also
  // while one plays, and each one's end redraws the room.
  virtual void TapBall(EventButton& eventButton);
};

}  // namespace quindle
