#include "puzzles/LetterLogicButton.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

int LetterLogicButton::GetMaxIndex() {
  return CountOf(letters);
}

void LetterLogicButton::Show() {
  letterText->SetText(CurrentValue(letters));
}

void LetterLogicButton::Reflect(SceneType<LetterLogicButton>& t) {
  t.Field("letterText", &LetterLogicButton::letterText);
  t.Field("letters", &LetterLogicButton::letters);
}

QUINDLE_SCRIPT(LetterLogicButton, LogicBaseButton);

}  // namespace quindle
