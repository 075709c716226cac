#pragma once

#include "state/ItemTypes.h"
#include "state/LogicFlags.h"

namespace quindle {

// Uses the selected item when it is `itemType`: takes it out of the bar (when `removeItem`) and
// clears `usedFlag` (when not None), each saved at once. Answers whether it was the right item;
// with any other selection, or none, nothing changes and nothing is saved.
bool UseSelectedItem(ItemTypes itemType, bool removeItem, LogicFlags usedFlag);

}  // namespace quindle
