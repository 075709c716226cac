#pragma once

#include "platform/Script.h"

namespace quindle {

// Yes in the reset confirmation: erases the progress and starts the game afresh.
class ResetYesButton : public Script {
 public:
  // Bound to the button.
  void OnClicked();
};

}  // namespace quindle
