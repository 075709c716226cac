/*
 * A tap adds the item to the bar before raising Clicked, so handlers already find it carried; a
 * full bar throws and Clicked stays silent.
 */
#include "inventory/ItemGotButton.h"

#include "inventory/ItemManager.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void ItemGotButton::OnClicked() {
  ItemManager::Instance().AddItem(item);
  if (Clicked.HasHandlers()) {
    Clicked.Raise();
  }
}

void ItemGotButton::Reflect(SceneType<ItemGotButton>& t) {
  t.Field("item", &ItemGotButton::item).Required();
  t.Method("OnClicked", &ItemGotButton::OnClicked);
}

QUINDLE_SCRIPT(ItemGotButton, Script);

}  // namespace quindle
