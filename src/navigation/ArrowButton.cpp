/*
 * Hands a click to RoomManager as a direction, so the arrow itself holds no link to a room.
 */
#include "navigation/ArrowButton.h"

#include "navigation/RoomManager.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void ArrowButton::OnClicked() {
  RoomManager::Instance().ChangeDirection(arrowDirection);
}

// Affects only whether the button can be used; RoomManager::ShowArrows decides whether the arrow
// is there, by activating its node.
void ArrowButton::SetEnabled(bool enabled) {
  Ref<Button>(GetNode().Get<Button>())->SetUsable(enabled);
}

void ArrowButton::Reflect(SceneType<ArrowButton>& t) {
  t.Field("arrowDirection", &ArrowButton::arrowDirection);
  t.Method("OnClicked", &ArrowButton::OnClicked);
}

QUINDLE_SCRIPT(ArrowButton, Script);
QUINDLE_ENUM(ArrowButton::Directions, {{"Left", ArrowButton::Directions::Left},
                                       {"Right", ArrowButton::Directions::Right},
                                       {"Down", ArrowButton::Directions::Down}});

}  // namespace quindle
