/*
 * Decides whether a tap may press the button, and runs its bindings.
 */
#include "platform/Button.h"

#include "platform/DispatchGuard.h"
#include "platform/FadeGroup.h"
#include "platform/Node.h"

namespace quindle {

bool Button::Pressable() const {
  if (!usable_ || !GetNode().ActiveInHierarchy()) {
    return false;
  }
  // Starts at the button's own node, so a fade group there counts too.
  for (const Node* n = &GetNode(); n != nullptr; n = n->Parent()) {
    if (const FadeGroup* group = n->Get<FadeGroup>(); group != nullptr && !group->Interactable()) {
      return false;
    }
  }
  return true;
}

void Button::Click() {
  // A copy, since a called method may add bindings and invalidate the iteration.
  const auto bindings = bindings_;
  for (const Binding& b : bindings) {
    GuardDispatch(this, "the click of " + b.method, [&] { b.call(b.target.Get()); });
  }
}

}  // namespace quindle
