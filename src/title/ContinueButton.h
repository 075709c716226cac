#pragma once

#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// Continue: enters the game with the progress as saved.
class ContinueButton : public Script {
 public:
  static void Reflect(SceneType<ContinueButton>& t);

  // Bound to the button.
  void OnClicked();
};

}  // namespace quindle
