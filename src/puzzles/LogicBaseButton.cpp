#include "puzzles/LogicBaseButton.h"

#include "platform/Audio.h"
#include "platform/Engine.h"

namespace quindle {

void LogicBaseButton::OnFirstRun() {
  currentIndex = 0;
}

void LogicBaseButton::OnClicked() {
  GetEngine().Services().Get<Audio>().PlayOnce(clickSound);
  ++currentIndex;
  if (currentIndex >= GetMaxIndex()) {
    currentIndex = 0;
  }
  Show();
}

void LogicBaseButton::ResetInput() {
  currentIndex = 0;
  Show();
}

}  // namespace quindle
