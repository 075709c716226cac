#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "state/ItemTypes.h"
#include "state/LogicFlags.h"

namespace quindle {

class DataManager;

// One question about the progress record that a step of a walkthrough answers with "done".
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

// A step of a walkthrough with its hint and answer in Japanese and English. An empty answer
// means the hint needs none.
struct HintRow {
  // Absent on the final row, which applies once every step is done.
  std::optional<HintTest> done;
  std::string_view jHint;
  std::string_view eHint;
  std::string_view jAnswer;
  std::string_view eAnswer;
};

// Whether rows make a walkthrough: every row but the last is a step with a test, the last has
// none; every row has both hints and either both answers or neither.
constexpr bool IsWalkthrough(std::span<const HintRow> rows) {
  if (rows.empty()) {
    return false;
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const HintRow& row = rows[i];
    const bool last = i + 1 == rows.size();
    if (row.done.has_value() == last || row.jHint.empty() || row.eHint.empty() ||
        row.jAnswer.empty() != row.eAnswer.empty()) {
      return false;
    }
  }
  return true;
}

// The hint for the progress: the first row of the walkthrough whose step is not done yet, the
// final row once every step is.
const HintRow& ChooseHint(std::span<const HintRow> walkthrough, const DataManager& data);

}  // namespace quindle
