#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Picture.h"
#include "platform/Ref.h"

namespace quindle {

class Transform;
class World;

// A node of the scene tree: a name, an own active flag, children and components. A node is
// active in hierarchy when it and all its ancestors are active and it hangs in a world.
class Node final : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;

  std::string Describe() const override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Shows or hides the node. Scripts below it that become shown or hidden run their hooks
  // before this returns.
  void SetActive(bool active);

  Node* Parent() const { return parent_; }
  // A snapshot of the children, safe to iterate while hooks change the tree.
  std::vector<Node*> Children() const;
  std::size_t ChildCount() const { return children_.size(); }
  Node& ChildAt(std::size_t index) const { return *children_.at(index); }

  Node& AddChild(std::string name);
  // Appends a detached node as the last child.
  Node& Adopt(std::unique_ptr<Node> child);
  // Takes this node out of its parent; it stops being active in hierarchy.
  std::unique_ptr<Node> Detach();

  Node* FindChild(std::string_view name) const;
  // A path of child names separated by '/', relative to this node.
  Node* Find(std::string_view path) const;
  // "/Canvas/GameScreen/Room01_01": the names from the top of the world down to this node.
  std::string Path() const;

  World* GetWorld() const;

  Transform& GetTransform() const;

  // The pictures the node's components were given in the scene file, each once: what its
  // scripts may show on it later, for a renderer that prepares pictures ahead.
  void NamePicture(PictureHandle picture);
  const std::vector<PictureHandle>& NamedPictures() const { return namedPictures_; }
  // The nodes its components were given in the scene file, each once (where its scripts may
  // lead), for the same.
  void NameNode(Node& node);
  const std::vector<Ref<Node>>& NamedNodes() const { return namedNodes_; }

  template <class T>
  T* Get() const {
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get())) {
        return typed;
      }
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get())) {
        found.push_back(typed);
      }
    }
    return found;
  }

  // Attaches a component. A script attached to a node that is active in hierarchy runs its
  // created and shown hooks at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& AddComponent(std::unique_ptr<Component> component);
  std::vector<Component*> Components() const;

  // Destroys the node and everything below it at the end of the current frame.
  void Destroy();
  bool DestroyPending() const { return destroyPending_; }

 private:
  friend class World;
  void RefreshActive();
  void NotifyComponents(bool active);
  void RunDestructionHooks();

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  bool isWorldRoot_ = false;
  World* world_ = nullptr;  // set only on the world's own root
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<PictureHandle> namedPictures_;
  std::vector<Ref<Node>> namedNodes_;
};

}  // namespace quindle
