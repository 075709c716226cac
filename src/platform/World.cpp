/*
 * Owns the scene tree and drives the scripts' first and per-frame runs. The root's children form
 * two runs, scene roots and then kept ones, and insertions go in at the boundary between them.
 * Queues and script lists hold Refs rather than pointers, because hooks may destroy nodes and
 * scripts while a list is being worked through.
 */
#include "platform/World.h"

#include <algorithm>

#include "platform/Script.h"

namespace quindle {

World::World(Engine& engine) : engine_(engine), root_(std::make_unique<Node>("")) {
  root_->isWorldRoot_ = true;
  root_->world_ = this;
  root_->activeInHierarchy_ = true;
}

World::~World() {
  // Tear the tree down without hooks: the engine is going away.
  root_.reset();
}

// With children A, B and a kept K this is 2; with nothing kept it is the child count, so an
// insertion there appends.
std::size_t World::FirstKeptIndex() const {
  std::size_t i = 0;
  while (i < root_->children_.size() && !IsKept(*root_->children_[i])) {
    ++i;
  }
  return i;
}

void World::AttachScene(std::vector<std::unique_ptr<Node>> roots) {
  // Attach quietly first, so that scripts' created hooks can find every node of the scene.
  std::vector<Node*> attached;
  for (auto& r : roots) {
    Node& node = *r;
    node.parent_ = root_.get();
    // Looked up anew for each root, which preserves their order: A and B before a kept K give A, K
    // and then A, B, K.
    auto at = root_->children_.begin() + static_cast<std::ptrdiff_t>(FirstKeptIndex());
    root_->children_.insert(at, std::move(r));
    attached.push_back(&node);
  }
  // Parents come before children, since each flag builds on the parent's. Writing the fields
  // directly runs no hooks.
  std::function<void(Node&)> markActive = [&](Node& n) {
    n.activeInHierarchy_ = n.activeSelf_ && n.parent_->activeInHierarchy_;
    for (auto& c : n.children_) {
      markActive(*c);
    }
  };
  for (Node* n : attached) {
    markActive(*n);
  }
  for (Node* n : attached) {
    Visit(*n, [](Node& node) {
      if (!node.ActiveInHierarchy()) {
        return false;
      }
      node.NotifyComponents(true);
      // Asked again because a hook may have just hidden the node; its children then get no hooks
      // here.
      return node.ActiveInHierarchy();
    });
  }
}

Node& World::CreateRootNode(std::string name) {
  auto node = std::make_unique<Node>(std::move(name));
  Node& ref = *node;
  node->parent_ = root_.get();
  root_->children_.insert(root_->children_.begin() + static_cast<std::ptrdiff_t>(FirstKeptIndex()),
                          std::move(node));
  ref.RefreshActive();
  return ref;
}

void World::ClearScene() {
  for (Node* n : root_->Children()) {
    if (!IsKept(*n)) {
      DestroyNow(*n);
    }
  }
}

void World::Keep(Node& node) {
  Node* top = &node;
  while (top->parent_ != nullptr && top->parent_ != root_.get()) {
    top = top->parent_;
  }
  // The world root itself, a node outside this tree and a root already kept all change nothing.
  if (top->parent_ != root_.get() || IsKept(*top)) {
    return;
  }
  keptRoots_.push_back(top);
  // Move it behind the scene's roots so that it is drawn on top and stays there.
  auto& kids = root_->children_;
  auto it = std::find_if(kids.begin(), kids.end(), [&](auto& c) { return c.get() == top; });
  // Ownership is taken out first, as erasing the filled pointer would free the whole subtree.
  std::unique_ptr<Node> owned = std::move(*it);
  kids.erase(it);
  kids.push_back(std::move(owned));
}

bool World::IsKept(const Node& node) const {
  return std::find(keptRoots_.begin(), keptRoots_.end(), &node) != keptRoots_.end();
}

Node* World::FindPath(std::string_view path) const {
  if (!path.empty() && path.front() == '/') {
    path.remove_prefix(1);
  }
  return path.empty() ? nullptr : root_->Find(path);
}

std::vector<Node*> World::FindBySuffix(std::string_view suffix) const {
  std::string tail(suffix);
  // The leading slash forces whole names: "Spot" becomes "/Spot", which does not match a path
  // ending in "/BigSpot". An empty suffix matches every node except the world root.
  if (!tail.empty() && tail.front() != '/') {
    tail.insert(tail.begin(), '/');
  }
  std::vector<Node*> found;
  Visit(*root_, [&](Node& n) {
    if (!n.isWorldRoot_) {
      std::string path = n.Path();
      if (path.size() >= tail.size() &&
          path.compare(path.size() - tail.size(), tail.size(), tail) == 0) {
        found.push_back(&n);
      }
    }
    return true;
  });
  return found;
}

void World::Visit(Node& node, const std::function<bool(Node&)>& f) {
  if (!f(node)) {
    return;
  }
  for (Node* child : node.Children()) {
    Visit(*child, f);
  }
}

void World::QueueDestruction(Node& node) {
  destructionQueue_.emplace_back(&node);
}

void World::FlushDestruction() {
  // Hooks may queue more nodes while a batch is destroyed, so batches are taken until none is
  // left. A node that went with an earlier entry yields no pointer and is skipped.
  while (!destructionQueue_.empty()) {
    auto queue = std::move(destructionQueue_);
    destructionQueue_.clear();
    for (auto& ref : queue) {
      if (Node* n = ref.TryGet()) {
        DestroyNow(*n);
      }
    }
  }
}

// Hides the node, runs its destruction hooks, then frees it. Hooks can destroy the node
// themselves, so `self` is checked after each round before the node is touched again.
void World::DestroyNow(Node& node) {
  Ref<Node> self(&node);
  node.destroyPending_ = true;
  node.activeSelf_ = false;
  node.RefreshActive();  // hidden hooks
  if (!self) {
    return;
  }
  node.RunDestructionHooks();
  if (self && node.parent_ != nullptr) {
    // Must precede the release, or a later node at the same address would count as kept.
    std::erase(keptRoots_, &node);
    node.Detach();  // the returned owner frees the node and everything below it
  }
}

void World::RegisterScript(Script& script) {
  scripts_.emplace_back(&script);
}

void World::QueueFirstRun(Script& script) {
  firstRunQueue_.emplace_back(&script);
}

void World::RunFirstRuns() {
  // Scripts queued during these runs wait for the next call.
  auto queue = std::move(firstRunQueue_);
  firstRunQueue_.clear();
  for (auto& ref : queue) {
    Script* s = ref.TryGet();
    if (s == nullptr) {
      continue;
    }
    // A script hidden before its first frame is queued again when it is next shown.
    if (s->Shown()) {
      s->RunFirstRun();
    }
  }
}

void World::RunEveryFrame() {
  std::erase_if(scripts_, [](const Ref<Script>& r) { return !r.Alive(); });
  // Scripts registered during the pass join from the next one, and the growing list cannot
  // invalidate this loop.
  auto snapshot = scripts_;
  for (auto& ref : snapshot) {
    if (Script* s = ref.TryGet()) {
      s->RunEveryFrame();
    }
  }
}

}  // namespace quindle
