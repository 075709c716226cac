#pragma once

#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// The close button of the item close-up.
class ItemDialogCloseButton : public Script {
 public:
  static void Reflect(SceneType<ItemDialogCloseButton>& t);

  // Bound to the button.
  void OnClicked();
};

}  // namespace quindle
