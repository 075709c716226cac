#pragma once

#include "platform/Delegate.h"
#include "platform/Event.h"
#include "platform/Script.h"
#include "state/ItemTypes.h"
#include "state/LogicFlags.h"

namespace quindle {

template <class T>
class SceneType;

// A hot spot that accepts one item when it is the selected one, for places without a room kind
// of their own. Any other selection is ignored silently. It has no sound of its own.
class ItemUsedButton : public Script {
 public:
  static void Reflect(SceneType<ItemUsedButton>& t);

  using ClickHandler = Delegate<>;

  // Raised after an accepted use.
  Event<> Clicked;
  ItemTypes item = ItemTypes::Item001;
  bool removeItem = true;
  LogicFlags usedFlag = LogicFlags::None;

  // Bound to the hot spot's button.
  void OnClicked();
};

}  // namespace quindle
