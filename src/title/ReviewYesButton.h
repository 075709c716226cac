#pragma once

#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// Yes in the review prompt: opens the store page. The prompt stays open for the player's
// return; its no button closes it.
class ReviewYesButton : public Script {
 public:
  static void Reflect(SceneType<ReviewYesButton>& t);

  // Bound to the button.
  void Clicked();
};

}  // namespace quindle
