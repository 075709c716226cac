#pragma once

#include <vector>

#include "platform/ImageView.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "rooms/EventButton.h"
#include "state/LogicFlags.h"

namespace quindle {

template <class T>
class SceneType;

// One plate of a sort puzzle: its hot spot, the image view that shows the item lying on it, the
// picture of each answer item on this plate (in answer order), and the flag whose slot keeps the
// id of the item lying on it (0 for an empty plate).
struct SortParameter {
  static void Reflect(SceneType<SortParameter>& t);

  Ref<EventButton> SortButton;
  Ref<ImageView> ItemImage;
  std::vector<PictureHandle> ItemSprites;
  LogicFlags SortLogicFlag = LogicFlags::LogicFlag001;
};

}  // namespace quindle
