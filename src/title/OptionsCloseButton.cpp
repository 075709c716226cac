/*
 * Closes the options dialog through the titleManager field inherited from its base.
 */
#include "title/OptionsCloseButton.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void OptionsCloseButton::OnClicked() {
  titleManager->HideOptionDialog();
}

QUINDLE_SCRIPT(OptionsCloseButton, TitleScreenButton);

}  // namespace quindle
