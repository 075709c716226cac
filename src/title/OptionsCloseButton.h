#pragma once

#include "title/TitleScreenButton.h"

namespace quindle {

// Closes the options dialog.
class OptionsCloseButton : public TitleScreenButton {
 public:
  void OnClicked() override;
};

}  // namespace quindle
