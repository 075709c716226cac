#pragma once

#include "platform/Ref.h"
#include "platform/Script.h"
#include "title/TitleManager.h"

namespace quindle {

// Base of the title screen's buttons that open or close one of its dialogs.
class TitleScreenButton : public Script {
 public:
  Ref<TitleManager> titleManager;

  // Bound to the button.
  virtual void OnClicked() = 0;
};

}  // namespace quindle
