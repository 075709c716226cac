/*
 * Keeps the scene tree: parents own their children and components, while raw pointers lead back
 * up. Whether a node is active in hierarchy is cached; SetActive, Adopt and Detach bring it up to
 * date through RefreshActive, which passes a change to the node's own components first and then
 * down to its children. Component hooks run in the middle of that walk and may alter the tree, so
 * the loops there use a snapshot or an index.
 */
#include "platform/Node.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Transform.h"
#include "platform/TypeName.h"
#include "platform/World.h"

namespace quindle {

std::string Component::Describe() const {
  std::string type = ReadableTypeName(typeid(*this));
  return node_ == nullptr ? type : type + " on " + node_->Path();
}

void Component::MarkChanged() const {
  if (node_ != nullptr) {
    if (World* world = node_->GetWorld()) {
      world->MarkChanged();
    }
  }
}

// The transform goes in first, and GetTransform casts the front component without a check, so
// nothing may be put before it. No activation hook is due here, since a new node is not yet
// active.
Node::Node(std::string name) : name_(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  transform->node_ = this;
  components_.push_back(std::move(transform));
}

Node::~Node() {
  // Children first, so that every reference below this node reads as missing before ours.
  children_.clear();
  // Describe climbs through node_ to build a path, so the components are invalidated while this
  // node still has its name and parent link, and are freed only afterwards.
  for (auto& c : components_) {
    c->Invalidate();
  }
  Invalidate();
  components_.clear();
}

std::string Node::Describe() const {
  return "node " + Path();
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) {
    return;
  }
  activeSelf_ = active;
  RefreshActive();
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) {
    out.push_back(c.get());
  }
  return out;
}

Node& Node::AddChild(std::string name) {
  return Adopt(std::make_unique<Node>(std::move(name)));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  if (child == nullptr || child->parent_ != nullptr || child->isWorldRoot_) {
    throw std::logic_error("Node::Adopt needs a detached node");
  }
  Node& ref = *child;
  child->parent_ = this;
  children_.push_back(std::move(child));
  ref.RefreshActive();
  return ref;
}

std::unique_ptr<Node> Node::Detach() {
  if (parent_ == nullptr) {
    throw std::logic_error("Node::Detach on a node without a parent: " + Path());
  }
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<Node>& n) { return n.get() == this; });
  // The world is reached through parent_, so it has to be told before that link is cut.
  if (World* world = GetWorld()) {
    world->MarkChanged();
  }
  // Ownership moves out before the erase, which would otherwise destroy this node in the middle of
  // its own method.
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  RefreshActive();
  return self;
}

Node* Node::FindChild(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) {
      return c.get();
    }
  }
  return nullptr;
}

// Empty parts are skipped, so "a//b" finds the same node as "a/b", and an empty path gives this
// node itself. For "Room/Door" the first round looks up "Room" and leaves "Door"; the second finds
// no slash, which empties the path and ends the loop.
Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty() && current != nullptr) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (!part.empty()) {
      current = current->FindChild(part);
    }
  }
  return const_cast<Node*>(current);
}

std::string Node::Path() const {
  if (isWorldRoot_) {
    return "";
  }
  std::string parentPath = parent_ == nullptr ? "" : parent_->Path();
  return parentPath + "/" + name_;
}

World* Node::GetWorld() const {
  const Node* n = this;
  while (n->parent_ != nullptr) {
    n = n->parent_;
  }
  return n->world_;
}

void Node::NamePicture(PictureHandle picture) {
  if (picture != nullptr &&
      std::find(namedPictures_.begin(), namedPictures_.end(), picture) == namedPictures_.end()) {
    namedPictures_.push_back(picture);
  }
}

void Node::NameNode(Node& node) {
  if (std::find(namedNodes_.begin(), namedNodes_.end(), &node) == namedNodes_.end()) {
    namedNodes_.emplace_back(node);
  }
}

Transform& Node::GetTransform() const {
  return static_cast<Transform&>(*components_.front());
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
  if (component == nullptr) {
    throw std::logic_error("Node::AddComponent with no component");
  }
  Component& ref = *component;
  component->node_ = this;
  components_.push_back(std::move(component));
  // node_ is already set, so a hook can reach its node; ref stays valid even if a hook adds
  // components and the vector reallocates.
  if (activeInHierarchy_) {
    ref.HandleActivation(true);
  }
  return ref;
}

std::vector<Component*> Node::Components() const {
  std::vector<Component*> out;
  for (const auto& c : components_) {
    out.push_back(c.get());
  }
  return out;
}

void Node::Destroy() {
  if (destroyPending_) {
    return;
  }
  destroyPending_ = true;
  if (World* world = GetWorld()) {
    world->QueueDestruction(*this);
  }
}

// Recomputes whether this node is active in hierarchy and tells components and children.
// Hooks may change the tree while this runs, so every step re-reads the current state.
void Node::RefreshActive() {
  bool parentActive = isWorldRoot_ || (parent_ != nullptr && parent_->activeInHierarchy_);
  bool want = activeSelf_ && parentActive;
  // An unchanged result ends the walk, because descendants depend on their ancestors only through
  // this flag.
  if (want == activeInHierarchy_) {
    return;
  }
  activeInHierarchy_ = want;
  if (World* world = GetWorld()) {
    world->MarkChanged();
  }
  NotifyComponents(want);
  for (Node* child : Children()) {
    if (activeInHierarchy_ != want) {
      return;  // a hook flipped this node back; that call has already updated the children
    }
    if (child->parent_ == this) {
      child->RefreshActive();
    }
  }
}

void Node::NotifyComponents(bool active) {
  // Goes by index because a hook may add components, which could invalidate iterators.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (activeInHierarchy_ != active) {
      return;
    }
    components_[i]->HandleActivation(active);
  }
}

void Node::RunDestructionHooks() {
  // Own components hear of the destruction before the children do, whereas the destructor frees
  // the children first.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    components_[i]->HandleDestruction();
  }
  for (Node* child : Children()) {
    child->RunDestructionHooks();
  }
}

}  // namespace quindle
