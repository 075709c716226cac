#pragma once

#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// No in the review prompt: closes it.
class ReviewNoButton : public Script {
 public:
  static void Reflect(SceneType<ReviewNoButton>& t);

  // Bound to the button.
  void Clicked();
};

}  // namespace quindle
