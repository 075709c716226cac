#pragma once

#include "platform/Script.h"

namespace quindle {

// Continue: enters the game with the progress as saved.
class ContinueButton : public Script {
 public:
  // Bound to the button.
  void OnClicked();
};

}  // namespace quindle
