#pragma once

#include <vector>

#include "rooms/GetParameter.h"
#include "rooms/RoomScriptBase.h"

namespace quindle {

template <class T>
class SceneType;

// A room where an item is picked up from a hot spot. The hot spot is offered until the item has
// ever been picked up; after that the room shows its picked-up look, also once the item has been
// used up elsewhere.
class GetRoomManager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<GetRoomManager>& t);

  GetParameter getParam;

  virtual void GetItem(EventButton& eventButton);
  void UpdateScreen() override;

 protected:
  std::vector<HotSpot> HotSpots() override;
};

}  // namespace quindle
