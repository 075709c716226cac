#include "title/ResetNoButton.h"

namespace quindle {

void ResetNoButton::OnClicked() {
  titleManager->HideDialog();
}

}  // namespace quindle
