#pragma once

#include <vector>

#include "platform/Picture.h"
#include "state/ItemTypes.h"
#include "state/LogicFlags.h"

namespace quindle {

template <class T>
class SceneType;

// One authored look of a StateImage: its picture, and the progress it stands for. Every item of
// GotItems must have been picked up at some time (held or used), every item of UsedItems used up
// and every flag of ClearFlags Clear; empty lists ask nothing.
struct StateLook {
  static void Reflect(SceneType<StateLook>& t);

  PictureHandle Picture = nullptr;
  std::vector<ItemTypes> GotItems;
  std::vector<ItemTypes> UsedItems;
  std::vector<LogicFlags> ClearFlags;

  // Whether the saved progress is what this look stands for.
  bool Holds() const;
};

// Whether the saved progress is what any of `looks` stands for (a locked spot's open looks, a
// state spot's shown looks).
bool AnyHolds(const std::vector<StateLook>& looks);

}  // namespace quindle
