#pragma once

#include <span>

#include "hints/HintRows.h"

namespace quindle {

class DataManager;

// The stage's walkthrough in the order the stage is solved: 43 steps and the final row. The hint
// for the progress is the first step not yet done.
class HintList {
 public:
  // Every row, the final one last.
  static std::span<const HintRow> Rows();
  static const HintRow& Choose(const DataManager& data);
};

}  // namespace quindle
