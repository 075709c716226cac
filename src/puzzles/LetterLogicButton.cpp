#include "puzzles/LetterLogicButton.h"

namespace quindle {

int LetterLogicButton::GetMaxIndex() {
  return CountOf(letters);
}

void LetterLogicButton::Show() {
  letterText->SetText(CurrentValue(letters));
}

}  // namespace quindle
