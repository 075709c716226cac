#include "title/OptionsCloseButton.h"

namespace quindle {

void OptionsCloseButton::OnClicked() {
  titleManager->HideOptionDialog();
}

}  // namespace quindle
