#pragma once

#include "navigation/AnimeParameter.h"
#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "rooms/EventButton.h"
#include "state/ItemTypes.h"
#include "state/LogicFlags.h"

namespace quindle {

template <class T>
class SceneType;

// An authored item use: the item that must be selected, the room's look before and after, the
// hot spot it is used on, what the use records (the item used up, a flag), the use animation,
// the inputs shown after it and an item the use hands over.
struct UseParameter {
  static void Reflect(SceneType<UseParameter>& t);

  ItemTypes ItemType = ItemTypes::Item001;
  PictureHandle BeforeSprite = nullptr;
  PictureHandle AfterSprite = nullptr;
  Ref<EventButton> UseButton;
  bool RemoveItem = true;
  // Set to Clear by the use; with None the use is remembered by the item's Used state alone.
  LogicFlags UsedFlag = LogicFlags::None;
  AnimeParameter AnimeParam;
  Ref<Node> AfterInputUI;
  ItemTypes ItemGotAfterUsed = ItemTypes::None;
};

}  // namespace quindle
