#pragma once

#include "platform/Delegate.h"
#include "platform/Event.h"
#include "platform/Script.h"
#include "state/ItemTypes.h"

namespace quindle {

template <class T>
class SceneType;

// A hot spot that simply puts an item into the bar, for places without a room kind of their own.
// It has no sound of its own.
class ItemGotButton : public Script {
 public:
  static void Reflect(SceneType<ItemGotButton>& t);

  using ClickHandler = Delegate<>;

  // Raised after every tap, also when the item was in the bar already.
  Event<> Clicked;
  ItemTypes item = ItemTypes::Item001;

  // Bound to the hot spot's button.
  void OnClicked();
};

}  // namespace quindle
