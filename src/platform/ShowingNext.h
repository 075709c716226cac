#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Ref.h"

namespace quindle {

class Node;

// The nodes the game may show next (the rooms one tap away, the dialogs that can open), each
// list under the name of whoever gave it. A renderer that shows frames as they come uses it to
// get their pictures ready before they are first drawn; nothing else reads it, so what the
// game does and draws is the same with or without it.
class ShowingNext {
 public:
  // Replaces what `source` said may be shown next.
  void Expect(const std::string& source, std::vector<Ref<Node>> nodes);

  // Counts the changes, so that a reader can tell a new list from the one it has seen.
  std::uint64_t Version() const { return version_; }

  // Every node still alive of every list, each once, the lists in the order of their sources'
  // names.
  std::vector<const Node*> Nodes() const;

 private:
  std::map<std::string, std::vector<Ref<Node>>> lists_;
  std::uint64_t version_ = 0;
};

}  // namespace quindle
