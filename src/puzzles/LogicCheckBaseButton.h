#pragma once

#include <string>
#include <vector>

#include "platform/Delegate.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Script.h"
#include "puzzles/LogicBaseButton.h"
#include "state/ItemTypes.h"
#include "state/LogicFlags.h"

namespace quindle {

template <class T>
class SceneType;

// The check button of a dial puzzle. A tap checks the preconditions, then the dials against the
// answer; a right answer clears the puzzle's flag (saved at once) and raises Corrected. It never
// looks at whether the puzzle is solved already: the same answer succeeds again.
class LogicCheckBaseButton : public Script {
 public:
  static void Reflect(SceneType<LogicCheckBaseButton>& t);

  using CorrectHandler = Delegate<>;

  // Raised after a right answer has been recorded.
  Event<> Corrected;
  // The puzzle's flag, also its entry in the progress store's list of inputs to reset.
  LogicFlags logicFlag = LogicFlags::LogicFlag001;
  // The dials in answer order, and the position each must stand at.
  std::vector<Ref<LogicBaseButton>> buttons;
  std::vector<int> answers;
  std::vector<ItemTypes> needUsedItems;
  std::vector<LogicFlags> needClearLogics;
  std::string correctSound = "correct";
  std::string incorrectSound = "incorrect";

  // Bound to the check button.
  void OnClicked();
  // Puts the dials back at their first value the first time the puzzle is shown after each entry
  // into the game screen; later showings keep them.
  void ResetInput();

 private:
  bool DialsMatchAnswers() const;
};

}  // namespace quindle
