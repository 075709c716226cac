/*
 * Turns a click into a room change through RoomManager; Reflect registers the destination and the
 * method under the names a scene uses.
 */
#include "navigation/ZoomButton.h"

#include "navigation/RoomManager.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void ZoomButton::OnClicked() {
  RoomManager::Instance().MoveRoom(destinationRoom);
}

void ZoomButton::Reflect(SceneType<ZoomButton>& t) {
  t.Field("destinationRoom", &ZoomButton::destinationRoom);
  t.Method("OnClicked", &ZoomButton::OnClicked);
}

QUINDLE_SCRIPT(ZoomButton, Script);

}  // namespace quindle
