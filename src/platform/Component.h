#pragma once

#include <string>

#include "platform/Object.h"

namespace quindle {

class Node;

// Something attached to a node: a built-in component (image view, text label, button, fade group,
// transform) or a scene script. A component lives exactly as long as its node.
class Component : public Object {
 public:
  Node& GetNode() const { return *node_; }
  std::string Describe() const override;

 protected:
  Component() = default;
  // Tells the world that what is drawn has changed.
  void MarkChanged() const;
  // Sets a drawn value; the world hears of it only when the value is new.
  template <class T>
  void Assign(T& field, const T& value) {
    if (!(field == value)) {
      field = value;
      MarkChanged();
    }
  }

 private:
  friend class Node;
  using Object::Invalidate;
  // Called by the node when its active-in-hierarchy state changes; scripts run their hooks here.
  virtual void HandleActivation(bool /*active*/) {}
  // Called once, just before the node and its components are freed.
  virtual void HandleDestruction() {}

  Node* node_ = nullptr;
};

}  // namespace quindle
