#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quindle {

class Node;
class World;

// Why a finger on the node's centre would not press its button: hidden, no button, not usable
// now, or covered there by another node (named); nullopt when it would.
std::optional<std::string> WhyNotTappable(const World& world, Node& node);

// Every node a tap would press now, in drawing order.
std::vector<Node*> TappableNodes(const World& world);

}  // namespace quindle
