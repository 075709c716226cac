/*
 * Turns Escape into a click on the close button of whichever active dialog script the tree walk
 * reaches last, so one key press closes at most one dialog.
 */
#include "title/CloseOnEscape.h"

#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void CloseOnEscape::OnEveryFrame() {
  Engine& engine = GetEngine();
  if (!engine.EscapeKeyDown() || !OnTop()) {
    return;
  }
  // Taken before the button is checked, so a top dialog whose button is missing or not pressable
  // still uses up the key.
  engine.TakeEscapeKey();
  if (Button* button = closeButton.TryGet(); button != nullptr && button->Pressable()) {
    button->Click();
  }
}

bool CloseOnEscape::OnTop() const {
  const CloseOnEscape* top = nullptr;
  World::Visit(GetEngine().GetWorld().Root(), [&top](Node& n) {
    if (!n.ActiveInHierarchy()) {
      return false;
    }
    if (const auto* script = n.Get<CloseOnEscape>()) {
      top = script;
    }
    return true;
  });
  return top == this;
}

void CloseOnEscape::Reflect(SceneType<CloseOnEscape>& t) {
  t.Field("closeButton", &CloseOnEscape::closeButton);
}

QUINDLE_SCRIPT(CloseOnEscape, Script);

}  // namespace quindle
