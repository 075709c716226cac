/*
 * Passes the click on to the title manager, which shows the options dialog.
 */
#include "title/OptionsButton.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void OptionsButton::OnClicked() {
  titleManager->ShowOptionDialog();
}

QUINDLE_SCRIPT(OptionsButton, TitleScreenButton);

}  // namespace quindle
