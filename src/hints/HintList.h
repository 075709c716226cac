#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "state/ItemTypes.h"
#include "state/LogicFlags.h"

namespace quindle {

class DataManager;

// One question about the progress record that a step of the walkthrough answers with "done".
struct HintTest {
  enum class Kind {
    GotItem,    // the item has been picked up, whether still carried or used up since
    UsedItem,   // the item has been used up
    ClearFlag,  // the puzzle flag is solved
  };

  Kind kind;
  ItemTypes item = ItemTypes::None;
  LogicFlags flag = LogicFlags::None;

  static constexpr HintTest Got(ItemTypes item) { return {Kind::GotItem, item}; }
  static constexpr HintTest Used(ItemTypes item) { return {Kind::UsedItem, item}; }
  static constexpr HintTest Clear(LogicFlags flag) {
    return {Kind::ClearFlag, ItemTypes::None, flag};
  }

  bool Holds(const DataManager& data) const;
};

// A step of the walkthrough with its hint and answer in Japanese and English. An empty answer
// means the hint needs none.
struct HintRow {
  // Absent on the final row, which applies once every step is done.
  std::optional<HintTest> done;
  std::string_view jHint;
  std::string_view eHint;
  std::string_view jAnswer;
  std::string_view eAnswer;
};

// The stage's walkthrough in the order the stage is solved. The hint for the progress is the
// first step not yet done.
class HintList {
 public:
  // Every row, the final one last.
  static std::span<const HintRow> Rows();
  static const HintRow& Choose(const DataManager& data);
};

}  // namespace quindle
