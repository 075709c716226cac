/*
 * Judges whether a tap at a node's centre would press its button by running the hit test there,
 * and lists tappable nodes by applying that check throughout the active tree.
 */
#include "platform/TapReach.h"

#include "platform/Button.h"
#include "platform/HitTest.h"
#include "platform/Node.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace quindle {

std::optional<std::string> WhyNotTappable(const World& world, Node& node) {
  if (!node.ActiveInHierarchy()) {
    return node.Path() + " is hidden";
  }
  Button* button = node.Get<Button>();
  if (button == nullptr) {
    return node.Path() + " has no button";
  }
  if (!button->Pressable()) {
    return node.Path() + " is not usable now";
  }
  Vec2 centre = node.GetTransform().CanvasCentre();
  Node* hit = HitTest(world, centre);
  // Buttons are compared, not nodes, so a hit on another node still counts when it leads to this
  // button.
  if (ButtonReachedFrom(hit) != button) {
    return node.Path() + " is covered at its centre by " +
           (hit == nullptr
                ? std::string("nothing that catches taps (it has no tap-catching picture)")
                : hit->Path());
  }
  return std::nullopt;
}

std::vector<Node*> TappableNodes(const World& world) {
  std::vector<Node*> out;
  World::Visit(world.Root(), [&](Node& n) {
    if (!n.ActiveInHierarchy()) {
      // A hidden node hides everything below it, so the walk skips its subtree.
      return false;
    }
    if (n.Get<Button>() != nullptr && !WhyNotTappable(world, n)) {
      out.push_back(&n);
    }
    return true;
  });
  return out;
}

}  // namespace quindle
