/*
 * Restarts the clear message's animation from the shown hook, so every showing plays it, not just
 * the first.
 */
#include "title/ClearDialog.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void ClearDialog::OnShown() {
  clearText->Play();
}

void ClearDialog::Reflect(SceneType<ClearDialog>& t) {
  t.Field("clearText", &ClearDialog::clearText);
}

QUINDLE_SCRIPT(ClearDialog, Script);

}  // namespace quindle
