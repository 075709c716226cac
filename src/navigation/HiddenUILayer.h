#pragma once

#include "navigation/GameManager.h"
#include "platform/Ref.h"

namespace quindle {

// Keeps the game's UI layer hidden while a timed sequence plays (a frame animation, a close-up's
// picture run). Made as a local of the sequence: if the sequence is stopped before its end (its
// node hidden), the layer is shown again, so that leaving mid-way never leaves the player without
// arrows and item bar.
class HiddenUILayer {
 public:
  explicit HiddenUILayer(bool hide);
  HiddenUILayer(const HiddenUILayer&) = delete;
  HiddenUILayer& operator=(const HiddenUILayer&) = delete;
  ~HiddenUILayer();

  // The sequence's own closing step: shows the layer again now, and not a second time later.
  void Restore();

 private:
  Ref<GameManager> game_;
};

}  // namespace quindle
