#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Node.h"
#include "platform/Ref.h"

namespace quindle {

class Engine;
class Script;

// The scene tree of a running engine: the current scene's root nodes followed by the nodes kept
// across scene loads, script bookkeeping for the frame loop, and end-of-frame destruction.
class World {
 public:
  explicit World(Engine& engine);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Engine& GetEngine() const { return engine_; }
  // The invisible top of the tree; always active. Scene roots are its children.
  Node& Root() const { return *root_; }

  // Places a scene's root nodes (before the kept ones). All of them are attached before any
  // hook runs, then every script gets created+shown in file order, depth first.
  void AttachScene(std::vector<std::unique_ptr<Node>> roots);
  // A new, empty root node of the current scene, created at run time.
  Node& CreateRootNode(std::string name);
  // Destroys, at once and with their hooks, every root node that is not kept.
  void ClearScene();

  // Keeps the node across scene loads. Nodes are kept with the whole root they belong to.
  void Keep(Node& node);
  bool IsKept(const Node& node) const;

  // The first script of type T on a node active in hierarchy, depth first in tree order.
  template <class T>
  T* FindScript() const {
    T* found = nullptr;
    Visit(Root(), [&](Node& n) {
      if (!n.ActiveInHierarchy()) {
        return false;
      }
      if (found == nullptr) {
        found = n.Get<T>();
      }
      return found == nullptr;
    });
    return found;
  }

  // An absolute ("/A/B") or root-relative ("A/B") path.
  Node* FindPath(std::string_view path) const;
  // Every node, shown or hidden, whose path ends with these whole names ("Room01/Spot").
  std::vector<Node*> FindBySuffix(std::string_view suffix) const;
  // Depth-first walk in tree (drawing) order; `f` answers whether to go below a node.
  static void Visit(Node& node, const std::function<bool(Node&)>& f);

  void QueueDestruction(Node& node);
  // Destroys every node queued this frame, running hidden and destroyed hooks first.
  void FlushDestruction();

  void RegisterScript(Script& script);
  void QueueFirstRun(Script& script);
  void RunFirstRuns();
  bool FirstRunsPending() const { return !firstRunQueue_.empty(); }
  void RunEveryFrame();

  // Counts every change to what is drawn: a node shown, hidden, added or destroyed, a
  // transform, picture, text or fade set to a new value. The window draws a frame only when it
  // has moved since the frame it drew last.
  std::uint64_t Changes() const { return changes_; }
  void MarkChanged() { ++changes_; }

  // The registered instance of a singleton type; missing until registered.
  Ref<Script>& SingletonSlot(std::type_index type) { return singletons_[type]; }

 private:
  void DestroyNow(Node& node);
  std::size_t FirstKeptIndex() const;

  Engine& engine_;
  std::unique_ptr<Node> root_;
  std::vector<Ref<Node>> destructionQueue_;
  std::vector<Ref<Script>> scripts_;
  std::vector<Ref<Script>> firstRunQueue_;
  std::unordered_map<std::type_index, Ref<Script>> singletons_;
  std::vector<const Node*> keptRoots_;
  std::uint64_t changes_ = 0;
};

}  // namespace quindle
