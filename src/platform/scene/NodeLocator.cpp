/*
 * Resolves a node path by walking it one name at a time, with a null `at` standing for the scene's
 * top. Find handles "/", "." and "..", while Step goes down to a named child using the index that
 * ChildrenOf builds the first time a parent is asked about. A failure comes back as a null node
 * with a message. Indexes are kept and not refreshed, and their keys are string views, so nodes
 * must not be added, removed or renamed between lookups.
 */
#include "platform/scene/NodeLocator.h"

#include <algorithm>

#include "platform/Node.h"
#include "platform/scene/NameSuggestion.h"
#include "platform/scene/Quoted.h"

namespace quindle {

namespace {
std::string Where(Node* node) {
  return node == nullptr ? std::string("the scene's top") : Quoted(node->Path());
}
}  // namespace

NodeLocator::Found NodeLocator::Find(Node& from, std::string_view path) {
  auto quoted = [path] { return Quoted(path); };
  if (path.empty()) {
    return {nullptr, "an empty node path; write ~ for no reference"};
  }
  Node* at = &from;
  std::string_view rest = path;
  if (rest.front() == '/') {
    at = nullptr;
    // The leading slash is removed so that it does not count as an empty name; a lone "/" still
    // does.
    rest.remove_prefix(1);
  }
  while (true) {
    std::size_t slash = rest.find('/');
    std::string_view part = rest.substr(0, slash);
    // This catches a doubled slash, as in "a//b", and a trailing one, as in "a/".
    if (part.empty()) {
      return {nullptr, "the node path " + quoted() + " has an empty name in it"};
    }
    if (part == "..") {
      if (at == nullptr) {
        return {nullptr, "the node path " + quoted() + " climbs above the scene's top"};
      }
      // The parent of a root is null, which means the top here, so "../Other" written on a root
      // reaches another root.
      at = at->Parent();
    } else if (part != ".") {
      Found step = Step(at, part, path);
      if (step.node == nullptr) {
        return step;
      }
      at = step.node;
    }
    if (slash == std::string_view::npos) {
      break;
    }
    rest.remove_prefix(slash + 1);
  }
  // Passing through the top is allowed but ending there is not, as with ".." from a root.
  if (at == nullptr) {
    return {nullptr, "the node path " + quoted() + " names the scene's top, which is not a node"};
  }
  return {at, {}};
}

NodeLocator::Found NodeLocator::Step(Node* at, std::string_view name, std::string_view path) {
  const Index& children = ChildrenOf(at);
  auto it = children.find(name);
  if (it == children.end()) {
    std::vector<std::string> names;
    for (const auto& [childName, named] : children) {
      names.emplace_back(childName);
    }
    // The index has no fixed order, so the names are sorted to keep the message the same from run
    // to run.
    std::sort(names.begin(), names.end());
    return {nullptr, "no node at '" + std::string(path) + "': " + Where(at) + " has no child '" +
                         std::string(name) + "'" + SuggestionHint(name, names)};
  }
  // Namesakes matter only when a path goes through their name; elsewhere in the tree they cause no
  // error.
  if (it->second.count > 1) {
    return {nullptr, "the node path '" + std::string(path) + "' is ambiguous: " + Where(at) +
                         " has " + std::to_string(it->second.count) + " children named '" +
                         std::string(name) + "'; give them different names"};
  }
  return {it->second.first, {}};
}

const NodeLocator::Index& NodeLocator::ChildrenOf(Node* parent) {
  // References to elements of an unordered_map survive later insertions, so an index already
  // handed out stays valid when other parents are added.
  auto [it, added] = indexes_.try_emplace(parent);
  Index& index = it->second;
  if (!added) {
    return index;
  }
  auto note = [&index](Node& child) {
    Named& named = index[child.Name()];
    // The first child of a name is kept and later ones are just counted, which is what Step needs
    // to report the ambiguity.
    if (named.count++ == 0) {
      named.first = &child;
    }
  };
  if (parent == nullptr) {
    for (const auto& root : roots_) {
      note(*root);
    }
  } else {
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
      note(parent->ChildAt(i));
    }
  }
  return index;
}

}  // namespace quindle
