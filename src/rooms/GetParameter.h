#pragma once

#include "navigation/AnimeParameter.h"
#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "rooms/EventButton.h"
#include "state/ItemTypes.h"

namespace quindle {

template <class T>
class SceneType;

// An authored pick-up: the item, the room's look before and after it was picked up, the hot spot
// that picks it up, the inputs that go with each look, and the pick-up animation.
struct GetParameter {
  static void Reflect(SceneType<GetParameter>& t);

  ItemTypes ItemType = ItemTypes::Item001;
  PictureHandle BeforeSprite = nullptr;
  PictureHandle AfterSprite = nullptr;
  Ref<EventButton> GetButton;
  Ref<Node> BeforeInputUI;
  Ref<Node> AfterInputUI;
  AnimeParameter AnimeParam;
};

}  // namespace quindle
