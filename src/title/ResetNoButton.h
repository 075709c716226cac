#pragma once

#include "title/TitleScreenButton.h"

namespace quindle {

// No in the reset confirmation: back to the title screen, progress untouched.
class ResetNoButton : public TitleScreenButton {
 public:
  void OnClicked() override;
};

}  // namespace quindle
