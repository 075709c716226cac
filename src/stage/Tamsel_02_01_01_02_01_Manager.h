#pragma once

#include <vector>

#include "navigation/Room.h"
#include "platform/Ref.h"
#include "rooms/EventButton.h"
#include "rooms/RoomScriptBase.h"
#include "rooms/UseParameter.h"

namespace quindle {

template <class T>
class SceneType;

// A close-up where two items are used in turn: the first changes the look at once, the second
// animates and then takes the player on.
class Tamsel_02_01_01_02_01_Manager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<Tamsel_02_01_01_02_01_Manager>& t);

  UseParameter useParam1;
  UseParameter useParam2;
  Ref<Room> destinationRoom;

  void OnAnimeEnd() override;
  virtual void UseItem1(EventButton& eventButton);
  virtual void UseItem2(EventButton& eventButton);
  void UpdateScreen() override;

 protected:
  std::vector<HotSpot> HotSpots() override;
};

}  // namespace quindle
