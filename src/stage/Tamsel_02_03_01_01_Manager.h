#pragma once

#include <vector>

#include "navigation/AnimeParameter.h"
#include "rooms/EventButton.h"
#include "rooms/RoomScriptBase.h"
#include "rooms/UseParameter.h"

namespace quindle {

template <class T>
class SceneType;

// The gate near the lake, where the house key is taken with an item. Every tap sounds; a tap
// without the right item plays the failed attempt. The look follows the key, however it was got.
class Tamsel_02_03_01_01_Manager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<Tamsel_02_03_01_01_Manager>& t);

  // Expected to hand over the house key after the use.
  UseParameter useParam;
  // The failed attempt.
  AnimeParameter animeParam;

  virtual void UseItem(EventButton& eventButton);
  void UpdateScreen() override;

 protected:
  std::vector<HotSpot> HotSpots() override;
};

}  // namespace quindle
