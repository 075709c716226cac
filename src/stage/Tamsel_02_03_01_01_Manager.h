#pragma once

#include "navigation/AnimeParameter.h"
#include "rooms/BaseRoomManager.h"
#include "rooms/EventButton.h"
#include "rooms/UseParameter.h"

namespace quindle {

template <class T>
class SceneType;

// The gate near the lake, where the house key is taken with an item. Every tap sounds; a tap
// without the right item plays the failed attempt. The look follows the key, however it was got.
class Tamsel_02_03_01_01_Manager : public BaseRoomManager {
 public:
  static void Reflect(SceneType<Tamsel_02_03_01_01_Manager>& t);

  // Expected to hand over the house key after the use.
  UseParameter useParam;
  // The failed attempt.
  AnimeParameter animeParam;

 protected:
  void OnShown() override;
  void OnHidden() override;

 public:
  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  // Subscribed to the use hot spot while the room is shown.
  virtual void UseItem(EventButton& eventButton);
  // Redraws from the saved progress.
  virtual void UpdateScreen();
};

}  // namespace quindle
