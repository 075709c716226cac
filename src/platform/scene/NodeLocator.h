#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quindle {

class Node;

// Finds the nodes of a scene being built by the paths authors write: "/Canvas/UI/ArrowLeft"
// from the scene's top, or "Spot", "../Room02/Spot" and "." from the node holding the field.
// A path that passes through two siblings of the same name is ambiguous, never a guess.
class NodeLocator {
 public:
  explicit NodeLocator(const std::vector<std::unique_ptr<Node>>& roots) : roots_(roots) {}

  struct Found {
    Node* node = nullptr;
    std::string problem;  // why there is no node, when there is none
  };
  Found Find(Node& from, std::string_view path);

 private:
  struct Named {
    Node* first = nullptr;
    int count = 0;
  };
  using Index = std::unordered_map<std::string_view, Named>;

  // The children of `parent` by name; nullptr stands for the scene's top, whose children are
  // the roots.
  const Index& ChildrenOf(Node* parent);
  Found Step(Node* at, std::string_view name, std::string_view path);

  const std::vector<std::unique_ptr<Node>>& roots_;
  std::unordered_map<Node*, Index> indexes_;
};

}  // namespace quindle
