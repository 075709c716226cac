/*
 * Ties a dial-puzzle room to its check button: the button's Corrected event leads to Correct, and
 * each showing offers the dials a reset before drawing.
 */
#include "puzzles/LogicBaseRoomManager.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

std::vector<RoomScriptBase::HotSpot> LogicBaseRoomManager::HotSpots() {
  return {On(logicCheckButton, &LogicCheckBaseButton::Corrected, &LogicBaseRoomManager::Correct)};
}

void LogicBaseRoomManager::OnRoomShown() {
  // A room with no check button set skips the reset and still draws.
  if (LogicCheckBaseButton* check = logicCheckButton.TryGet()) {
    check->ResetInput();
  }
  UpdateScreen();
}

void LogicBaseRoomManager::Reflect(SceneType<LogicBaseRoomManager>& t) {
  t.Field("logicCheckButton", &LogicBaseRoomManager::logicCheckButton);
}

QUINDLE_ABSTRACT_SCRIPT(LogicBaseRoomManager, RoomScriptBase);

}  // namespace quindle
