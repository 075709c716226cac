#pragma once

#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// Opens the review prompt over the game screen.
class ReviewButton : public Script {
 public:
  static void Reflect(SceneType<ReviewButton>& t);

  // Bound to the button.
  void Clicked();
};

}  // namespace quindle
