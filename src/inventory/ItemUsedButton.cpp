/*
 * A tap hands the settings to UseSelectedItem, which checks the selection and saves the changes;
 * Clicked is raised only after it accepts, so handlers run with the use already recorded.
 */
#include "inventory/ItemUsedButton.h"

#include "inventory/UseSelectedItem.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void ItemUsedButton::OnClicked() {
  if (!UseSelectedItem(item, removeItem, usedFlag)) {
    return;
  }
  if (Clicked.HasHandlers()) {
    Clicked.Raise();
  }
}

void ItemUsedButton::Reflect(SceneType<ItemUsedButton>& t) {
  t.Field("item", &ItemUsedButton::item).Required();
  t.Field("removeItem", &ItemUsedButton::removeItem);
  t.Field("usedFlag", &ItemUsedButton::usedFlag);
  t.Method("OnClicked", &ItemUsedButton::OnClicked);
}

QUINDLE_SCRIPT(ItemUsedButton, Script);

}  // namespace quindle
