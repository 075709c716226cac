/*
 * Turns a tap on a hot spot into a Clicked event that carries the button itself, and registers the
 * script's scene bindings.
 */
#include "rooms/EventButton.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void EventButton::OnClicked() {
  if (Clicked.HasHandlers()) {
    Clicked.Raise(*this);
  }
}

void EventButton::Reflect(SceneType<EventButton>& t) {
  t.Sound("clickSound", &EventButton::clickSound);
  t.Method("OnClicked", &EventButton::OnClicked);
}

QUINDLE_SCRIPT(EventButton, Script);

}  // namespace quindle
