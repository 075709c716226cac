#pragma once

#include <vector>

#include "rooms/RoomScriptBase.h"
#include "rooms/UseParameter.h"

namespace quindle {

template <class T>
class SceneType;

// A room where the selected item is used on a hot spot (a key in a lock). Before the use it shows
// the before picture and the hot spot; once the use is recorded, the after picture and the inputs
// that go with it. A wrong or missing selection does nothing at all.
class UseRoomManager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<UseRoomManager>& t);

  UseParameter useParam;

  virtual void UseItem(EventButton& eventButton);
  void UpdateScreen() override;

 protected:
  std::vector<HotSpot> HotSpots() override;
};

}  // namespace quindle
