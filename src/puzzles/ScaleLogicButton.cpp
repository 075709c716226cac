#include "puzzles/ScaleLogicButton.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

int ScaleLogicButton::GetMaxIndex() {
  return CountOf(scales);
}

void ScaleLogicButton::Show() {
  targetTransform->SetLocalScale(CurrentValue(scales));
}

void ScaleLogicButton::Reflect(SceneType<ScaleLogicButton>& t) {
  t.Field("targetTransform", &ScaleLogicButton::targetTransform);
  t.Field("scales", &ScaleLogicButton::scales);
}

QUINDLE_SCRIPT(ScaleLogicButton, LogicBaseButton);

}  // namespace quindle
