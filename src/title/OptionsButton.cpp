#include "title/OptionsButton.h"

namespace quindle {

void OptionsButton::OnClicked() {
  titleManager->ShowOptionDialog();
}

}  // namespace quindle
