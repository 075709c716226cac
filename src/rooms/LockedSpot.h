#pragma once

#include <string>
#include <vector>

#include "platform/Script.h"
#include "rooms/StateLook.h"

namespace quindle {

template <class T>
class SceneType;

// A hot spot over something that does not open yet (a locked door, a shut gate): a tap on it
// answers with its click sound, so that the player hears it is locked rather than nothing. Once
// one of its openLooks holds, it is switched off: neither drawn nor hit, and silent. Placed under
// the view's own hot spots, it answers only the taps they leave.
class LockedSpot : public Script {
 public:
  static void Reflect(SceneType<LockedSpot>& t);

  std::string clickSound;
  std::vector<StateLook> openLooks;

  // Bound to the hot spot's button.
  void OnClicked();

 protected:
  void OnShown() override;

 private:
  // Switches the spot off once what it stands over is open; answers whether it still answers.
  bool StillLocked();
};

}  // namespace quindle
