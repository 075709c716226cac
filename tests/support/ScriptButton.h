#pragma once

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/ImageView.h"
#include "platform/Node.h"
#include "platform/TypeName.h"

namespace quindle::testing {

// A tappable node named `name` under `parent`, carrying a new T whose `method` its button calls,
// as a scene authors a script button.
template <class T>
T& AddScriptButton(Node& parent, const std::string& name, const std::string& method,
                   void (T::*call)()) {
  Node& node = parent.AddChild(name);
  node.Add<ImageView>();
  T& script = node.Add<T>();
  node.Add<Button>().Bind<T>(script, method, call);
  return script;
}

// The same for the usual "OnClicked".
template <class T>
T& AddScriptButton(Node& parent, const std::string& name) {
  return AddScriptButton<T>(parent, name, "OnClicked", &T::OnClicked);
}

// What the button on `node` calls, in order, as "Script.Method" by the scripts' own types.
inline std::vector<std::string> ButtonCalls(const Node& node) {
  std::vector<std::string> calls;
  for (const Button::Binding& b : node.Get<Button>()->Bindings()) {
    const Script& target = b.target.Get();
    calls.push_back(ReadableTypeName(typeid(target)) + "." + b.method);
  }
  return calls;
}

}  // namespace quindle::testing
