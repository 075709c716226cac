/*
 * Turns a button's onClick list into bindings that call script methods, in two stages. While the
 * scene is being read, ReadButtonCalls runs CheckCall on each entry and defers BindCall for those
 * that pass, because the node or script they name may not exist yet. BindCall later finds the
 * node, lets FindScript pick the script and looks up the method. A failure is reported to the
 * context and drops that one entry, so the others still get bound.
 */
#include "platform/scene/ButtonCalls.h"

#include "platform/Button.h"
#include "platform/scene/NameSuggestion.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/TypeRegistry.h"

namespace quindle {

namespace {

constexpr const char* kCallShape = "a call such as {script: ArrowButton, method: OnClicked}";

// The one script on `node` that is a `type`; nullptr after reporting why.
Script* FindScript(Node& node, const SceneTypeInfo& type, const SceneValue& at,
                   ReadContext& context) {
  // All matches are collected, not just the first, so that two scripts of the type on one node are
  // reported instead of one being picked silently.
  std::vector<Component*> matches;
  for (Component* c : node.Components()) {
    if (type.isInstance(*c)) {
      matches.push_back(c);
    }
  }
  if (matches.size() != 1) {
    context.ReportComponentCount(at, node, type.name, {matches.begin(), matches.end()});
    return nullptr;
  }
  // The cast is unchecked; it relies on CheckCall letting through only types of the Script
  // category.
  return static_cast<Script*>(matches.front());
}

void BindCall(Button& button, const SceneValue& call, const SceneTypeInfo& type,
              ReadContext& context) {
  const SceneValue* nodePath = call.Find("node");
  // Without a `node` key the script is looked for on the node that holds the button.
  Node* node = nodePath == nullptr ? &context.Holder() : context.FindNode(*nodePath);
  if (node == nullptr) {
    return;
  }
  // Find is dereferenced without a test here and for "method" below, because CheckCall has already
  // refused calls that lack either key.
  Script* script = FindScript(*node, type, *call.Find("script"), context);
  if (script == nullptr) {
    return;
  }
  const SceneValue& method = *call.Find("method");
  // The method is looked up on the script's real type, so a call that names a base type can still
  // reach a method of the derived one. The named type serves when the real one is not registered.
  const SceneTypeInfo* actual = context.Types().Find(typeid(*script));
  const SceneTypeInfo& lookIn = actual != nullptr ? *actual : type;
  const MethodSpec* found = context.Types().FindMethod(lookIn, method.text);
  if (found == nullptr) {
    context.Report(method, lookIn.name + " has no method '" + method.text +
                               "' that a button can call" +
                               SuggestionHint(method.text, context.Types().MethodNames(lookIn)));
    return;
  }
  button.AddBinding({script, method.text, found->call});
}

// Checks what can be checked before the tree exists; the script type named, or nullptr.
const SceneTypeInfo* CheckCall(const SceneValue& call, ReadContext& context) {
  if (!call.IsMap()) {
    context.WrongKind(call, kCallShape);
    return nullptr;
  }
  for (const SceneValue::Entry& e : call.entries) {
    // An unknown key is reported but does not reject the call, which is still bound if the rest is
    // right.
    if (e.key != "script" && e.key != "method" && e.key != "node") {
      context.Report(e.keyMark, "unknown key '" + e.key + "' in a button call" +
                                    SuggestionHint(e.key, {"script", "method", "node"}));
    }
  }
  const SceneValue* script = call.Find("script");
  const SceneValue* method = call.Find("method");
  const SceneValue* node = call.Find("node");
  // Failures are gathered before returning, so an entry without both `script` and `method` gives
  // two messages in one pass.
  bool ok = true;
  for (auto [value, key] : {std::pair{script, "script"}, std::pair{method, "method"}}) {
    if (value == nullptr) {
      context.Report(call,
                     "a button call needs '" + std::string(key) + "'; expected " + kCallShape);
      ok = false;
    } else if (!value->IsScalar()) {
      context.WrongKind(*value, "a name");
      ok = false;
    }
  }
  if (node != nullptr && !node->IsScalar()) {
    context.WrongKind(*node, "a node path");
    ok = false;
  }
  if (!ok) {
    return nullptr;
  }
  const SceneTypeInfo* type = context.Types().Find(script->text);
  if (type == nullptr || type->category != TypeCategory::Script) {
    context.Report(
        *script,
        "unknown script type '" + script->text + "'" +
            SuggestionHint(script->text, context.Types().PlaceableNames(TypeCategory::Script)));
    return nullptr;
  }
  return type;
}

}  // namespace

void ReadButtonCalls(Button& button, const SceneValue& calls, ReadContext& context) {
  if (calls.IsNull()) {
    // A null value means no calls and is not an error.
    return;
  }
  if (!calls.IsList()) {
    context.WrongKind(calls, std::string("a list of calls, each ") + kCallShape);
    return;
  }
  for (std::size_t i = 0; i < calls.items.size(); ++i) {
    ReadContext::Scope scope(context, i);
    const SceneValue& call = calls.items[i];
    if (const SceneTypeInfo* type = CheckCall(call, context)) {
      // The lambda keeps references to the button and to the call inside `calls`, so both must
      // stay alive and in place until the deferred work has run.
      context.Defer(
          [&button, &call, type](ReadContext& linking) { BindCall(button, call, *type, linking); });
    }
  }
}

}  // namespace quindle
