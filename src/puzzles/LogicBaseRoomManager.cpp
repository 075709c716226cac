#include "puzzles/LogicBaseRoomManager.h"

namespace quindle {

void LogicBaseRoomManager::OnShown() {
  if (LogicCheckBaseButton* check = logicCheckButton.TryGet()) {
    check->ResetInput();
    check->Corrected.Subscribe(
        LogicCheckBaseButton::CorrectHandler::Bind(*this, &LogicBaseRoomManager::Correct));
  }
  UpdateScreen();
}

void LogicBaseRoomManager::OnHidden() {
  if (LogicCheckBaseButton* check = logicCheckButton.TryGet()) {
    check->Corrected.Unsubscribe(
        LogicCheckBaseButton::CorrectHandler::Bind(*this, &LogicBaseRoomManager::Correct));
  }
}

}  // namespace quindle
