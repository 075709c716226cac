#pragma once

#include <vector>

#include "platform/Node.h"
#include "platform/Ref.h"
#include "rooms/EventButton.h"
#include "rooms/RoomScriptBase.h"
#include "rooms/UseParameter.h"

namespace quindle {

template <class T>
class SceneType;

// Two items used on one hot spot, the first one's hot spot. The first use sounds "water"; the
// bubbles stay until the second use is done, the hot spot until both are.
class Tamsel_02_03_01_02_01_02_Manager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<Tamsel_02_03_01_02_01_02_Manager>& t);

  // Its hot spot is the one for both uses.
  UseParameter useParam1;
  // Its own hot spot is not used.
  UseParameter useParam2;
  Ref<Node> bubble;

  void OnAnimeStart() override;
  // Both uses, on the first use's hot spot.
  virtual void UseItem(EventButton& eventButton);
  void UpdateScreen() override;

 protected:
  std::vector<HotSpot> HotSpots() override;
};

}  // namespace quindle
