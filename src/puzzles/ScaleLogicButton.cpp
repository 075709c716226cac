#include "puzzles/ScaleLogicButton.h"

namespace quindle {

int ScaleLogicButton::GetMaxIndex() {
  return CountOf(scales);
}

void ScaleLogicButton::Show() {
  targetTransform->SetLocalScale(CurrentValue(scales));
}

}  // namespace quindle
