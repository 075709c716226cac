#pragma once

#include <vector>

#include "rooms/GetParameter.h"
#include "rooms/RoomScriptBase.h"
#include "rooms/UseParameter.h"

namespace quindle {

template <class T>
class SceneType;

// What the two rooms with both a pick-up and a use share: both hot spots, each doing what a plain
// pick-up or use room does, both hidden while either animation plays. The kinds differ only in
// how they choose their look.
class GetAndUseRoomManager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<GetAndUseRoomManager>& t);

  GetParameter getParam;
  UseParameter useParam;

  virtual void GetItem(EventButton& eventButton);
  virtual void UseItem(EventButton& eventButton);

 protected:
  std::vector<HotSpot> HotSpots() override;
};

}  // namespace quindle
