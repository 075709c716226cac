#include "puzzles/RoundLogicButton.h"

namespace quindle {

int RoundLogicButton::GetMaxIndex() {
  return CountOf(degrees);
}

void RoundLogicButton::Show() {
  targetTransform->SetRotationEuler(CurrentValue(degrees));
}

}  // namespace quindle
