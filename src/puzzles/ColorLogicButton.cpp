#include "puzzles/ColorLogicButton.h"

namespace quindle {

int ColorLogicButton::GetMaxIndex() {
  return CountOf(colors);
}

void ColorLogicButton::Show() {
  colorImage->SetColor(CurrentValue(colors));
}

}  // namespace quindle
