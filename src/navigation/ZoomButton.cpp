#include "navigation/ZoomButton.h"

#include "navigation/RoomManager.h"

namespace quindle {

void ZoomButton::OnClicked() {
  RoomManager::Instance().MoveRoom(destinationRoom);
}

}  // namespace quindle
