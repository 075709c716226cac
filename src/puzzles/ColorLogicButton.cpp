#include "puzzles/ColorLogicButton.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

int ColorLogicButton::GetMaxIndex() {
  return CountOf(colors);
}

void ColorLogicButton::Show() {
  colorImage->SetColor(CurrentValue(colors));
}

void ColorLogicButton::Reflect(SceneType<ColorLogicButton>& t) {
  t.Field("colorImage", &ColorLogicButton::colorImage);
  t.Field("colors", &ColorLogicButton::colors);
}

QUINDLE_SCRIPT(ColorLogicButton, LogicBaseButton);

}  // namespace quindle
