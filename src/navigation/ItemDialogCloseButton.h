#pragma once

#include "platform/Script.h"

namespace quindle {

// The close button of the item close-up.
class ItemDialogCloseButton : public Script {
 public:
  // Bound to the button.
  void OnClicked();
};

}  // namespace quindle
