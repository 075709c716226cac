/*
 * Ties a dial room to its check button while the room is shown: showing subscribes Correct and
 * hiding drops it. Both steps are skipped when no check button is set.
 */
#include "puzzles/LogicBaseRoomManager.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void LogicBaseRoomManager::OnShown() {
  if (LogicCheckBaseButton* check = logicCheckButton.TryGet()) {
    // The dials are reset before UpdateScreen draws the room.
    check->ResetInput();
    check->Corrected.Subscribe(
        LogicCheckBaseButton::CorrectHandler::Bind(*this, &LogicBaseRoomManager::Correct));
  }
  UpdateScreen();
}

void LogicBaseRoomManager::OnHidden() {
  if (LogicCheckBaseButton* check = logicCheckButton.TryGet()) {
    // Binds the same room and method as OnShown did, so that it names the handler subscribed
    // there.
    check->Corrected.Unsubscribe(
        LogicCheckBaseButton::CorrectHandler::Bind(*this, &LogicBaseRoomManager::Correct));
  }
}

void LogicBaseRoomManager::Reflect(SceneType<LogicBaseRoomManager>& t) {
  t.Field("logicCheckButton", &LogicBaseRoomManager::logicCheckButton);
}

QUINDLE_ABSTRACT_SCRIPT(LogicBaseRoomManager, BaseRoomManager);

}  // namespace quindle
