#pragma once

#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// Yes in the reset confirmation: erases the progress and starts the game afresh.
class ResetYesButton : public Script {
 public:
  static void Reflect(SceneType<ResetYesButton>& t);

  // Bound to the button.
  void OnClicked();
};

}  // namespace quindle
