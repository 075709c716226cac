/*
 * Holds the stepping shared by the dials: the position moves here, while the subclass supplies the
 * number of values and the drawing.
 */
#include "puzzles/LogicBaseButton.h"

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void LogicBaseButton::OnFirstRun() {
  currentIndex = 0;
}

void LogicBaseButton::OnClicked() {
  GetEngine().Services().Get<Audio>().PlayOnce(clickSound);
  ++currentIndex;
  // With 3 values the position runs 0, 1, 2, 0. A count of 0 also brings it back to 0.
  if (currentIndex >= GetMaxIndex()) {
    currentIndex = 0;
  }
  Show();
}

void LogicBaseButton::ResetInput() {
  currentIndex = 0;
  Show();
}

void LogicBaseButton::Reflect(SceneType<LogicBaseButton>& t) {
  t.Sound("clickSound", &LogicBaseButton::clickSound);
  t.Method("OnClicked", &LogicBaseButton::OnClicked);
}

QUINDLE_ABSTRACT_SCRIPT(LogicBaseButton, Script);

}  // namespace quindle
