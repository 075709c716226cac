/*
 * Finds the node under a tap by walking the tree and letting each later match replace the earlier
 * one, then climbs the parents from there to a button.
 */
#include "platform/HitTest.h"

#include "platform/Button.h"
#include "platform/FadeGroup.h"
#include "platform/ImageView.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace quindle {

bool CatchesTaps(const Node& node) {
  if (const ImageView* image = node.Get<ImageView>()) {
    // An image that is off or lets taps through does not end the search: a label on the same node
    // may still catch the tap.
    if (image->Enabled() && image->CatchesTaps()) {
      return true;
    }
  }
  const TextLabel* label = node.Get<TextLabel>();
  return label != nullptr && label->CatchesTaps();
}

Node* HitTest(const World& world, const Vec2& canvasPoint) {
  Node* hit = nullptr;
  World::Visit(world.Root(), [&](Node& n) {
    if (!n.ActiveInHierarchy()) {
      return false;
    }
    // The group's own node is passed over too, not only what lies below it.
    if (const FadeGroup* group = n.Get<FadeGroup>(); group != nullptr && !group->BlocksTaps()) {
      return false;
    }
    if (CatchesTaps(n) && n.GetTransform().Contains(canvasPoint)) {
      hit = &n;
    }
    return true;
  });
  return hit;
}

Button* ButtonReachedFrom(Node* hit) {
  for (Node* n = hit; n != nullptr; n = n->Parent()) {
    if (Button* b = n->Get<Button>()) {
      return b;
    }
  }
  return nullptr;
}

}  // namespace quindle
