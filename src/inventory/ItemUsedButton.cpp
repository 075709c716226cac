#include "inventory/ItemUsedButton.h"

#include "rooms/UseSelectedItem.h"

namespace quindle {

void ItemUsedButton::OnClicked() {
  if (!UseSelectedItem(item, removeItem, usedFlag)) {
    return;
  }
  if (Clicked.HasHandlers()) {
    Clicked.Raise();
  }
}

}  // namespace quindle
