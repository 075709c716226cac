/*
 * Turns a tap into a sound and then a Clicked event carrying buttonType, so one handler can serve
 * several buttons and tell them apart.
 */
#include "puzzles/OrderLogicButton.h"

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void OrderLogicButton::OnClicked() {
  // The sound plays even when nobody is subscribed.
  GetEngine().Services().Get<Audio>().PlayOnce(clickSound);
  if (Clicked.HasHandlers()) {
    Clicked.Raise(buttonType);
  }
}

void OrderLogicButton::Reflect(SceneType<OrderLogicButton>& t) {
  t.Field("buttonType", &OrderLogicButton::buttonType);
  t.Sound("clickSound", &OrderLogicButton::clickSound);
  t.Method("OnClicked", &OrderLogicButton::OnClicked);
}

QUINDLE_SCRIPT(OrderLogicButton, Script);

}  // namespace quindle
