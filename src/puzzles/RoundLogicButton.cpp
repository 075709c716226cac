#include "puzzles/RoundLogicButton.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

int RoundLogicButton::GetMaxIndex() {
  return CountOf(degrees);
}

void RoundLogicButton::Show() {
  targetTransform->SetRotationEuler(CurrentValue(degrees));
}

void RoundLogicButton::Reflect(SceneType<RoundLogicButton>& t) {
  t.Field("targetTransform", &RoundLogicButton::targetTransform);
  t.Field("degrees", &RoundLogicButton::degrees);
}

QUINDLE_SCRIPT(RoundLogicButton, LogicBaseButton);

}  // namespace quindle
