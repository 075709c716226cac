#pragma once

#include <vector>

#include "state/ItemTypes.h"
#include "state/LogicFlags.h"

namespace quindle {

// What a puzzle needs before it looks at any answer: every listed item used up (merely carried
// does not count), then every listed flag Clear. Stops at the first that is missing.
bool PreconditionsMet(const std::vector<ItemTypes>& needUsedItems,
                      const std::vector<LogicFlags>& needClearLogics);

}  // namespace quindle
