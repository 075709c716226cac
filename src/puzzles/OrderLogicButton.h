#pragma once

#include <string>

#include "platform/Delegate.h"
#include "platform/Event.h"
#include "platform/Script.h"
#include "puzzles/OrderButtonTypes.h"

namespace quindle {

template <class T>
class SceneType;

// One input button of an order puzzle: a tap plays its sound and tells the puzzle which button
// it was.
class OrderLogicButton : public Script {
 public:
  static void Reflect(SceneType<OrderLogicButton>& t);

  using ClickHandler = Delegate<OrderButtonTypes>;

  OrderButtonTypes buttonType = OrderButtonTypes::None;
  std::string clickSound = "input";
  // Raised on each tap with the button's identity.
  Event<OrderButtonTypes> Clicked;

  OrderButtonTypes ButtonType() const { return buttonType; }

  // Bound to the input button.
  void OnClicked();
};

}  // namespace quindle
