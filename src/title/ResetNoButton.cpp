/*
 * Hides the reset dialog through the inherited titleManager and does nothing more.
 */
#include "title/ResetNoButton.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void ResetNoButton::OnClicked() {
  titleManager->HideDialog();
}

QUINDLE_SCRIPT(ResetNoButton, TitleScreenButton);

}  // namespace quindle
