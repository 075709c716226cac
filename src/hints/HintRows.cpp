/*
 * Finds the hint by putting each step's test to the progress record in order, stopping at the
 * first that fails.
 */
#include "hints/HintRows.h"

#include <stdexcept>

#include "state/DataManager.h"

namespace quindle {

bool HintTest::Holds(const DataManager& data) const {
  switch (kind) {
    case Kind::GotItem:
      return data.GotItem(item);
    case Kind::UsedItem:
      return data.UsedItem(item);
    case Kind::ClearFlag:
      return data.IsClearFlag(flag);
  }
  throw std::invalid_argument("unknown kind of hint test");
}

const HintRow& ChooseHint(std::span<const HintRow> walkthrough, const DataManager& data) {
  if (walkthrough.empty()) {
    throw std::invalid_argument("a walkthrough without rows has no hint to give");
  }
  for (const HintRow& row : walkthrough) {
    if (!row.done || !row.done->Holds(data)) {
      return row;
    }
  }
  // Reached only when every row has a test and all hold, which rows that pass IsWalkthrough rule
  // out.
  return walkthrough.back();
}

}  // namespace quindle
