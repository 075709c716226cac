#pragma once

#include "title/TitleScreenButton.h"

namespace quindle {

// Opens the options dialog.
class OptionsButton : public TitleScreenButton {
 public:
  void OnClicked() override;
};

}  // namespace quindle
