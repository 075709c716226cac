/*
 * Checks saved progress against two lists, items first and flags second, and reports one yes or
 * no.
 */
#include "puzzles/PuzzlePreconditions.h"

#include "state/DataManager.h"

namespace quindle {

bool PreconditionsMet(const std::vector<ItemTypes>& needUsedItems,
                      const std::vector<LogicFlags>& needClearLogics) {
  const DataManager& data = DataManager::Instance();
  for (ItemTypes item : needUsedItems) {
    if (!data.UsedItem(item)) {
      return false;
    }
  }
  for (LogicFlags flag : needClearLogics) {
    if (!data.IsClearFlag(flag)) {
      return false;
    }
  }
  // Two empty lists also end here, so a puzzle without needs is open at once.
  return true;
}

}  // namespace quindle
