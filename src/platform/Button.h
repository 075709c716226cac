#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Script.h"

namespace quindle {

// A tappable button. Its click calls script methods that the scene names ("OnClicked",
// "Clicked", ...), in the order given.
class Button final : public Component {
 public:
  struct Binding {
    Ref<Script> target;
    std::string method;
    std::function<void(Script&)> call;
  };

  bool Usable() const { return usable_; }
  void SetUsable(bool usable) { usable_ = usable; }

  void AddBinding(Binding binding) { bindings_.push_back(std::move(binding)); }
  template <class T>
  void Bind(T& script, std::string method, void (T::*function)()) {
    AddBinding(
        {&script, std::move(method), [function](Script& s) { (static_cast<T&>(s).*function)(); }});
  }
  const std::vector<Binding>& Bindings() const { return bindings_; }

  // Whether a tap would press it now: usable, on a node active in hierarchy, and under no
  // fade group that is switched to non-interactable.
  bool Pressable() const;
  // Calls every binding; each runs inside the engine's dispatch boundary. Missing targets are
  // skipped with a log line.
  void Click();

 private:
  bool usable_ = true;
  std::vector<Binding> bindings_;
};

}  // namespace quindle
