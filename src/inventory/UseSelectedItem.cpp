/*
 * Compares the selection first, so a mismatch returns before the bar or the flag is touched.
 */
#include "inventory/UseSelectedItem.h"

#include "inventory/ItemManager.h"
#include "state/DataManager.h"

namespace quindle {

bool UseSelectedItem(ItemTypes itemType, bool removeItem, LogicFlags usedFlag) {
  if (itemType != ItemManager::Instance().GetSelectedItem()) {
    return false;
  }
  // An item that is not removed stays available for further uses.
  if (removeItem) {
    ItemManager::Instance().RemoveItem(itemType);
  }
  if (usedFlag != LogicFlags::None) {
    DataManager::Instance().SaveFlagStatus(usedFlag, LogicStatus::Clear);
  }
  return true;
}

}  // namespace quindle
