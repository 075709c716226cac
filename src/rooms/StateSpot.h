#pragma once

#include <vector>

#include "platform/Script.h"
#include "rooms/StateLook.h"

namespace quindle {

template <class T>
class SceneType;

// A hot spot that is there only once the progress has come to one of its shownLooks (a box
// solved, so that a tap on it leads straight to the box standing open): until then it is switched
// off, neither drawn nor hit, and the taps go to what lies under it. What a tap does is its node's
// own button (a ZoomButton beside it).
class StateSpot : public Script {
 public:
  static void Reflect(SceneType<StateSpot>& t);

  std::vector<StateLook> shownLooks;

 protected:
  void OnShown() override;
};

}  // namespace quindle
