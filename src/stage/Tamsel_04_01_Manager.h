#pragma once

#include <vector>

#include "platform/Node.h"
#include "platform/Ref.h"
#include "rooms/GetParameter.h"
#include "rooms/RoomScriptBase.h"
#include "rooms/UseParameter.h"

namespace quindle {

template <class T>
class SceneType;

// Room04_01: an item is taken here first, and only then is another used here. Before the pick-up
// only its hot spot is offered; after it the use's hot spot and the after-take inputs; after the
// use, none of them.
class Tamsel_04_01_Manager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<Tamsel_04_01_Manager>& t);

  // The item taken here first.
  GetParameter getParam;
  // The item used here afterwards; its use must remove it, as the look tests its Used state.
  UseParameter useParam;
  // The room's hot spots, hidden while an animation plays.
  Ref<Node> inputUI;

  virtual void GetItem(EventButton& eventButton);
  virtual void UseItem(EventButton& eventButton);
  void UpdateScreen() override;
  void OnAnimeStart() override;

 protected:
  std::vector<HotSpot> HotSpots() override;
};

}  // namespace quindle
