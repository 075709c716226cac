#pragma once

#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// Closes the hint dialog: no in the confirmation, and the hint panel's close button.
class HintNoButton : public Script {
 public:
  static void Reflect(SceneType<HintNoButton>& t);

  // Bound to the button.
  void OnClicked();
};

}  // namespace quindle
