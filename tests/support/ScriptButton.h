#pragma once

#include <string>

#include "platform/Button.h"
#include "platform/ImageView.h"
#include "platform/Node.h"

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

}  // namespace quindle::testing
