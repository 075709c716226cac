/*
 * Judges a dial puzzle on a tap and puts its dials back when its room is shown. Both paths go
 * through DataManager under logicFlag: a right answer writes Clear there, and a reset runs just
 * when the store reports one due.
 */
#include "puzzles/LogicCheckBaseButton.h"

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/scene/TypeRegistrar.h"
#include "puzzles/PuzzlePreconditions.h"
#include "state/DataManager.h"

namespace quindle {

void LogicCheckBaseButton::OnClicked() {
  Audio& audio = GetEngine().Services().Get<Audio>();
  // While a precondition is missing the dials are not even compared; both failures sound alike and
  // change nothing.
  if (!PreconditionsMet(needUsedItems, needClearLogics) || !DialsMatchAnswers()) {
    audio.PlayOnce(incorrectSound);
    return;
  }
  audio.PlayOnce(correctSound);
  DataManager::Instance().SaveFlagStatus(logicFlag, LogicStatus::Clear);
  if (Corrected.HasHandlers()) {
    Corrected.Raise();
  }
}

// Answers beyond the number of dials play no part.
bool LogicCheckBaseButton::DialsMatchAnswers() const {
  // Needs an answer for each dial, or at() throws. Dials at 2, 0 against answers 2, 1 fail at k =
  // 1; an empty dial list matches.
  for (std::size_t k = 0; k < buttons.size(); ++k) {
    if (buttons[k]->CurrentIndex() != answers.at(k)) {
      return false;
    }
  }
  return true;
}

void LogicCheckBaseButton::ResetInput() {
  DataManager& data = DataManager::Instance();
  if (!data.NeedReset(logicFlag)) {
    return;
  }
  for (const Ref<LogicBaseButton>& dial : buttons) {
    dial->ResetInput();
  }
  // Marks the reset as done; without it a later showing would wipe what the player has dialled.
  data.SaveInput(logicFlag);
}

void LogicCheckBaseButton::Reflect(SceneType<LogicCheckBaseButton>& t) {
  t.Field("logicFlag", &LogicCheckBaseButton::logicFlag).Required();
  t.Field("buttons", &LogicCheckBaseButton::buttons);
  t.Field("answers", &LogicCheckBaseButton::answers);
  t.Field("needUsedItems", &LogicCheckBaseButton::needUsedItems);
  t.Field("needClearLogics", &LogicCheckBaseButton::needClearLogics);
  t.Sound("correctSound", &LogicCheckBaseButton::correctSound);
  t.Sound("incorrectSound", &LogicCheckBaseButton::incorrectSound);
  t.Method("OnClicked", &LogicCheckBaseButton::OnClicked);
}

QUINDLE_SCRIPT(LogicCheckBaseButton, Script);

}  // namespace quindle
