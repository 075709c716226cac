#pragma once

#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// One of the three arrows that turn the view to a neighbouring room.
class ArrowButton : public Script {
 public:
  enum class Directions { Left = 0, Right = 1, Down = 2 };

  static void Reflect(SceneType<ArrowButton>& t);

  Directions arrowDirection = Directions::Left;

  // Bound to the arrow's button.
  void OnClicked();
  // Makes the button on this node usable or not.
  void SetEnabled(bool enabled);
};

}  // namespace quindle
