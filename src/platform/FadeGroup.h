#pragma once

#include "platform/Component.h"

namespace quindle {

// Fades its node and everything below it. While `BlocksTaps` is off, nothing below it catches a
// tap; while `Interactable` is off, no button below it can be pressed.
class FadeGroup final : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { Assign(alpha_, alpha < 0 ? 0.0f : (alpha > 1 ? 1.0f : alpha)); }

  bool BlocksTaps() const { return blocksTaps_; }
  void SetBlocksTaps(bool blocks) { blocksTaps_ = blocks; }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

 private:
  float alpha_ = 1;
  bool blocksTaps_ = true;
  bool interactable_ = true;
};

}  // namespace quindle
