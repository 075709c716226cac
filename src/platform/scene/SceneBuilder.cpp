/*
 * Turns the scene's list of node values into a tree of Node objects, recursing from parent to
 * children. Each node gets its name first, then its other entries in document order: placement
 * goes to its transform, children are built the same way and adopted, and components are created
 * from their registered type and filled through the ReadContext. Faults are reported to that
 * context and reading goes on with the next item, so one pass can gather many problems. A tree
 * therefore comes back even from a faulty scene, and whether it is usable shows only in the
 * problem list.
 */
#include "platform/scene/SceneBuilder.h"

#include "platform/Node.h"
#include "platform/Transform.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/NameSuggestion.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/TypeRegistry.h"

namespace quindle {

namespace {
// Used only for suggestions on unknown keys; a key added to ReadNodeEntry belongs here too, or a
// misspelling of it gets no hint.
const std::vector<std::string> kNodeKeys = {"name",  "active",     "rect",    "rotation",
                                            "scale", "components", "children"};
constexpr std::string_view kNodeShape = "a node (a map with 'name', 'components', 'children')";
}  // namespace

template <class F>
void SceneBuilder::ForEachItem(const SceneValue& list, std::string_view expected, F read) {
  if (list.IsNull()) {
    return;
  }
  if (!list.IsList()) {
    context_.WrongKind(list, "a list of " + std::string(expected));
    return;
  }
  for (const SceneValue& item : list.items) {
    read(item);
  }
}

std::vector<std::unique_ptr<Node>> SceneBuilder::Build(const SceneValue& nodes) {
  std::vector<std::unique_ptr<Node>> roots;
  ForEachItem(nodes, kNodeShape, [&](const SceneValue& item) {
    // An item that is not a map gives no node; it is left out and its siblings are still built.
    if (auto node = BuildNode(item)) {
      roots.push_back(std::move(node));
    }
  });
  return roots;
}

std::unique_ptr<Node> SceneBuilder::BuildNode(const SceneValue& value) {
  if (!value.IsMap()) {
    context_.WrongKind(value, kNodeShape);
    return nullptr;
  }
  // The name is needed to construct the node, so it is looked up ahead of the other entries,
  // wherever it stands in the map.
  auto node = std::make_unique<Node>(NodeName(value));
  for (const SceneValue::Entry& entry : value.entries) {
    ReadNodeEntry(*node, entry);
  }
  return node;
}

// A missing or unusable name yields the placeholder "?", so the node is still built and faults in
// its components and children are found in the same pass.
std::string SceneBuilder::NodeName(const SceneValue& value) {
  const SceneValue* name = value.Find("name");
  if (name == nullptr) {
    context_.Report(value, "a node needs a 'name'");
    return "?";
  }
  if (!name->IsScalar() || name->text.empty()) {
    context_.WrongKind(*name, "a node name");
    return "?";
  }
  if (name->text.find('/') != std::string::npos || name->text == "." || name->text == "..") {
    // Such a name is reported but still returned, so later messages show it as it was written.
    context_.Report(*name, "the node name '" + name->text +
                               "' cannot be used: a name holds no '/' and is not '.' or '..'");
  }
  return name->text;
}

void SceneBuilder::ReadNodeEntry(Node& node, const SceneValue::Entry& entry) {
  const std::string& key = entry.key;
  if (key == "name") {
    return;
  }
  if (key == "components") {
    ForEachItem(entry.value, "components", [&](const SceneValue& c) { AddComponent(node, c); });
  } else if (key == "children") {
    ForEachItem(entry.value, "nodes", [&](const SceneValue& item) {
      if (auto child = BuildNode(item)) {
        node.Adopt(std::move(child));
      }
    });
  } else if (key == "active" || key == "rect" || key == "rotation" || key == "scale") {
    ReadPlacement(node, entry);
  } else {
    context_.Report(entry.keyMark,
                    "unknown key '" + key + "' of a node" + SuggestionHint(key, kNodeKeys));
  }
}

void SceneBuilder::ReadPlacement(Node& node, const SceneValue::Entry& entry) {
  // No component label is open here, so problems in the value are labelled with the bare key, such
  // as "rect".
  ReadContext::Scope scope(context_, entry.key);
  Transform& transform = node.GetTransform();
  if (entry.key == "active") {
    bool active = true;
    FieldCodec<bool>::Read(entry.value, active, context_);
    node.SetActive(active);
  } else if (entry.key == "rect") {
    // The array starts uninitialised and is used only when ReadNumbers succeeds; otherwise
    // position and size stay as they were. [10, 20, 100, 50] gives the position (10, 20, 0) and
    // the size (100, 50).
    float rect[4];
    if (ReadNumbers(entry.value, rect, 4, "[x, y, width, height]", context_)) {
      transform.SetLocalPosition({rect[0], rect[1], 0});
      transform.SetSize({rect[2], rect[3]});
    }
  } else if (entry.key == "rotation") {
    float degrees = 0;
    FieldCodec<float>::Read(entry.value, degrees, context_);
    // The one number is an angle in degrees about the z axis; x and y stay zero.
    transform.SetLocalRotation(Quaternion::FromEulerDegrees({0, 0, degrees}));
  } else {
    // ReadNodeEntry passes only four keys, so this branch is "scale". Its z factor is fixed at 1.
    Vec2 scale{1, 1};
    FieldCodec<Vec2>::Read(entry.value, scale, context_);
    transform.SetLocalScale({scale.x, scale.y, 1});
  }
}

void SceneBuilder::AddComponent(Node& node, const SceneValue& value) {
  if (!value.IsMap()) {
    context_.WrongKind(value, "a component (a map with 'type' and its fields)");
    return;
  }
  const SceneValue* type = value.Find("type");
  if (type == nullptr || !type->IsScalar()) {
    context_.Report(type == nullptr ? value : *type, "a component needs a 'type' naming it");
    return;
  }
  const TypeRegistry& types = context_.Types();
  const SceneTypeInfo* info = types.Find(type->text);
  // Tested by name before the result of the lookup is used, so the message is the same whether or
  // not a type called Transform is registered.
  if (type->text == "Transform") {
    context_.Report(*type,
                    "every node has its Transform already; set it with the node's 'rect', "
                    "'rotation' and 'scale'");
    return;
  }
  if (info != nullptr && info->category == TypeCategory::Record) {
    context_.Report(*type, "'" + info->name +
                               "' is a record: it is written inside a script's field, not placed "
                               "as a component");
    return;
  }
  // This test must stay ahead of the one on info->create, which dereferences the pointer.
  if (info == nullptr) {
    context_.Report(*type, "unknown component type '" + type->text + "'" +
                               SuggestionHint(type->text, types.PlaceableNames()));
    return;
  }
  if (info->create == nullptr) {
    std::vector<std::string> kinds = types.PlaceableKindsOf(*info);
    std::string list;
    for (const std::string& k : kinds) {
      list += (list.empty() ? "" : ", ") + k;
    }
    context_.Report(*type, "'" + info->name + "' is abstract and cannot be placed" +
                               (list.empty() ? "" : "; place one of its kinds: " + list));
    return;
  }
  CreatedComponent created = info->create();
  // The holder must be set before the fields are read, because pictures are recorded on it and
  // Defer stores it for references. It is set anew for each component, since building a child's
  // components moves it to that child.
  context_.SetHolder(node);
  // "type" is skipped because it chose the component and is not one of its fields.
  context_.ReadFields(*info, created.self, value, "type");
  node.AddComponent(std::move(created.component));
}

}  // namespace quindle
