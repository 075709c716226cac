#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Node.h"
#include "state/ItemStatus.h"
#include "state/ItemTypes.h"
#include "state/LogicFlags.h"

namespace quindle::testing {

using Names = std::vector<std::string>;
inline constexpr ItemStatus Belonging = ItemStatus::Belonging;
inline constexpr ItemStatus Used = ItemStatus::Used;

// A state of the progress record to draw a room from: item states and the flags that are Clear.
struct Progress {
  std::vector<std::pair<ItemTypes, ItemStatus>> items;
  std::vector<LogicFlags> clear;
};

// Writes the progress into the record on top of what it holds, in one write, and has the data
// manager read it back.
void ApplyProgress(const Progress& progress);
// The file name of the room's picture, "~" when it has none.
std::string PictureName(const Node& room);
// Which of the nodes below the room are shown, in the order given.
Names ShownBelow(const Node& room, const Names& nodes);

}  // namespace quindle::testing
