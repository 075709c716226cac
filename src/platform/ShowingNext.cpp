/*
 * Keeps one list of nodes per source and merges them on request, leaving out destroyed and
 * repeated nodes.
 */
#include "platform/ShowingNext.h"

#include <algorithm>
#include <utility>

namespace quindle {

void ShowingNext::Expect(const std::string& source, std::vector<Ref<Node>> nodes) {
  std::vector<Ref<Node>>& list = lists_[source];
  // References compare by live target, so a stored node destroyed since then no longer matches a
  // live one.
  if (list != nodes) {
    list = std::move(nodes);
    ++version_;
  }
}

std::vector<const Node*> ShowingNext::Nodes() const {
  std::vector<const Node*> nodes;
  for (const auto& [source, list] : lists_) {
    for (const Ref<Node>& ref : list) {
      const Node* node = ref.TryGet();
      if (node != nullptr && std::find(nodes.begin(), nodes.end(), node) == nodes.end()) {
        nodes.push_back(node);
      }
    }
  }
  return nodes;
}

}  // namespace quindle
