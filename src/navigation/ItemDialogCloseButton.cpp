/*
 * Passes the click to GameManager, which closes the dialog, resets the selection and enables the
 * room buttons in one step.
 */
#include "navigation/ItemDialogCloseButton.h"

#include "navigation/GameManager.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void ItemDialogCloseButton::OnClicked() {
  GameManager::Instance().HideItemDialog();
}

void ItemDialogCloseButton::Reflect(SceneType<ItemDialogCloseButton>& t) {
  t.Method("OnClicked", &ItemDialogCloseButton::OnClicked);
}

QUINDLE_SCRIPT(ItemDialogCloseButton, Script);

}  // namespace quindle
