#include "navigation/ArrowButton.h"

#include "navigation/RoomManager.h"
#include "platform/Button.h"
#include "platform/Node.h"

namespace quindle {

void ArrowButton::OnClicked() {
  RoomManager::Instance().ChangeDirection(arrowDirection);
}

void ArrowButton::SetEnabled(bool enabled) {
  Ref<Button>(GetNode().Get<Button>())->SetUsable(enabled);
}

}  // namespace quindle
