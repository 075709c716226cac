#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/SceneValue.h"

namespace quindle {

class Node;
class ReadContext;

// Builds the detached node tree a scene document describes: nodes with their placement, and
// components with their fields read. Runs no hook and touches no engine state, so it may run
// on a loader thread. References are left to ReadContext::Link.
class SceneBuilder {
 public:
  explicit SceneBuilder(ReadContext& context) : context_(context) {}

  // The roots of the scene from its list of nodes (includes already in place).
  std::vector<std::unique_ptr<Node>> Build(const SceneValue& nodes);

 private:
  std::unique_ptr<Node> BuildNode(const SceneValue& value);
  std::string NodeName(const SceneValue& value);
  void ReadNodeEntry(Node& node, const SceneValue::Entry& entry);
  void ReadPlacement(Node& node, const SceneValue::Entry& entry);
  void AddComponent(Node& node, const SceneValue& value);
  // Calls `read` for every item of a list; `~` is an empty list.
  template <class F>
  void ForEachItem(const SceneValue& list, std::string_view expected, F read);

  ReadContext& context_;
};

}  // namespace quindle
