/*
 * Turns parsed scene values into fields, enum numbers and pictures, collecting a Problem for
 * whatever does not fit instead of stopping. ReadFields hands each entry to its field's read
 * function, and ReadRecord leads back into ReadFields for a nested map, while Scope objects grow
 * and shrink the shared label_ that Report puts before a message. Work that needs other nodes is
 * put off with Defer and run by Link, which must come after the whole tree is built; FindNode
 * works only from then on. Pictures and nodes resolved on the way are also named to the current
 * holder.
 */
#include "platform/scene/ReadContext.h"

#include <stdexcept>

#include "platform/Transform.h"
#include "platform/scene/AssetFiles.h"
#include "platform/scene/NameSuggestion.h"
#include "platform/scene/NodeLocator.h"
#include "platform/scene/TypeRegistry.h"

namespace quindle {

ReadContext::ReadContext(std::vector<std::string> files, const TypeRegistry& types,
                         AssetFiles& assets, std::vector<Problem>& problems)
    : files_(std::move(files)), types_(types), assets_(assets), problems_(problems) {}

// Defined here because the header only declares NodeLocator, and destroying locator_ needs the
// complete type.
ReadContext::~ReadContext() = default;

void ReadContext::Report(SourceMark at, const std::string& message) {
  // at() throws when the mark's file number has no name in files_, so marks must be numbered in
  // the order of that list.
  problems_.push_back({files_.at(static_cast<std::size_t>(at.file)),
                       {at.line, at.column},
                       label_.empty() ? message : label_ + ": " + message});
}

void ReadContext::WrongKind(const SceneValue& value, std::string_view expected) {
  Report(value, "expected " + std::string(expected) + ", found " + value.Describe());
}

ReadContext::Scope::Scope(ReadContext& context, std::string_view part, std::string_view field)
    : context_(context), restore_(context.label_.size()) {
  context_.label_ += part;
  if (!field.empty()) {
    context_.label_ += '.';
    context_.label_ += field;
  }
}

ReadContext::Scope::Scope(ReadContext& context, std::size_t index)
    : context_(context), restore_(context.label_.size()) {
  context_.label_ += '[';
  context_.label_ += std::to_string(index);
  context_.label_ += ']';
}

ReadContext::Scope::~Scope() {
  // Cutting back to the saved length is right only if inner scopes have already ended, so scopes
  // must end in the reverse order of their making. From "Door.items", index 2 gives
  // "Door.items[2]", and ending that scope cuts back to 10 characters.
  context_.label_.resize(restore_);
}

void ReadContext::Defer(std::function<void(ReadContext&)> step) {
  // Label and holder are saved because both will have moved on by the time Link runs; the node
  // must stay alive at the same address until then.
  deferred_.push_back({label_, holder_, std::move(step)});
}

void ReadContext::Link(const std::vector<std::unique_ptr<Node>>& roots) {
  // Made before the first step runs, since steps look nodes up through FindNode.
  locator_ = std::make_unique<NodeLocator>(roots);
  // Steps run in the order they were deferred. A step must not call Defer itself: growing
  // deferred_ would invalidate this loop.
  for (DeferredStep& step : deferred_) {
    label_ = std::move(step.label);
    holder_ = step.holder;
    step.run(*this);
  }
  deferred_.clear();
  label_.clear();
}

std::optional<long long> ReadContext::Enumerator(std::type_index type, const SceneValue& value) {
  const EnumInfo* info = types_.FindEnum(type);
  if (info == nullptr) {
    Report(value, "this field's enum is not registered (a fault of the game, not of the scene)");
    return std::nullopt;
  }
  if (!value.IsScalar()) {
    WrongKind(value, "a name of " + info->name);
    return std::nullopt;
  }
  std::vector<std::string> names;
  for (const auto& [name, number] : info->values) {
    if (name == value.text) {
      return number;
    }
    // Names are gathered as the search goes, so on a miss the list holds all of them for the
    // suggestion.
    names.push_back(name);
  }
  Report(value,
         "'" + value.text + "' is not a name of " + info->name + SuggestionHint(value.text, names));
  return std::nullopt;
}

void ReadContext::ReadFields(const SceneTypeInfo& type, void* object, const SceneValue& map,
                             std::string_view skipKey) {
  for (const SceneValue::Entry& entry : map.entries) {
    if (entry.key == skipKey) {
      continue;
    }
    TypeRegistry::FoundField field = types_.FindField(type, entry.key, object);
    if (field.field == nullptr) {
      // Reading goes on after an unknown key, so one misspelt name does not hide problems in later
      // fields.
      Report(entry.keyMark, "unknown field '" + entry.key + "' of " + type.name +
                                SuggestionHint(entry.key, types_.FieldNames(type)));
      continue;
    }
    // A component's fields read "TestRoom.speed", a record's add to the field holding it.
    Scope scope(*this, label_.empty() ? std::string_view(type.name) : std::string_view(),
                entry.key);
    field.field->read(field.object, entry.value, *this);
  }
  // Looks at the map's keys, not at what was read: a field written with a wrong value counts as
  // present and is not reported a second time as missing.
  ReportMissingFields(type, map);
}

namespace {

// The first field a record cannot do without, as "ItemType" or "AnimeParam.AnimeSprites" when
// it is inside a record the record holds; empty when the record can be left out.
std::string FirstRequiredField(const TypeRegistry& types, const std::type_info& record) {
  // A type that is not registered gives no info, so the loop is skipped and the record counts as
  // one that can be left out.
  const SceneTypeInfo* info = types.Find(record);
  // A type's own fields come before its base's, and optional records are searched to the bottom
  // before the next field.
  for (const SceneTypeInfo* t = info; t != nullptr; t = types.BaseOf(*t)) {
    for (const FieldSpec& f : t->fields) {
      if (f.required) {
        return f.name;
      }
      if (f.record != nullptr) {
        if (std::string inner = FirstRequiredField(types, *f.record); !inner.empty()) {
          return f.name + "." + inner;
        }
      }
    }
  }
  return {};
}

}  // namespace

void ReadContext::ReportMissingFields(const SceneTypeInfo& type, const SceneValue& map) {
  for (const SceneTypeInfo* t = &type; t != nullptr; t = types_.BaseOf(*t)) {
    for (const FieldSpec& f : t->fields) {
      const SceneValue* value = map.Find(f.name);
      if (value != nullptr && !value->IsNull()) {
        continue;
      }
      // A record left out leaves its own required fields out with it.
      std::string why = type.name + " cannot run without it";
      if (!f.required) {
        const std::string inner =
            f.record == nullptr ? std::string() : FirstRequiredField(types_, *f.record);
        if (inner.empty()) {
          continue;
        }
        // For an optional 'useParam' whose record requires 'ItemType', the text becomes "its
        // 'ItemType' must be written, so Door cannot run without it", where Door is the type being
        // read even if the field is inherited.
        why.insert(0, "its '" + inner + "' must be written, so ");
      }
      if (value == nullptr) {
        Report(map, "the field '" + f.name + "' is missing; " + why);
      } else {
        Report(*value, "the field '" + f.name + "' is empty (~); " + why);
      }
    }
  }
}

void ReadContext::ReadRecord(std::type_index type, void* object, const SceneValue& value) {
  const SceneTypeInfo* info = types_.Find(type);
  if (info == nullptr) {
    Report(value,
           "this field's record type is not registered (a fault of the game, not of the "
           "scene)");
    return;
  }
  // `~` leaves the object as it was; if the record has a required field inside,
  // ReportMissingFields reports the empty value for the enclosing type.
  if (value.IsNull()) {
    return;
  }
  if (!value.IsMap()) {
    WrongKind(value, "a " + info->name + " written as a map of its fields");
    return;
  }
  ReadFields(*info, object, value);
}

PictureHandle ReadContext::Picture(const SceneValue& value) {
  if (value.IsNull()) {
    return nullptr;
  }
  if (!value.IsScalar()) {
    WrongKind(value, "a picture file name");
    return nullptr;
  }
  // Asked first, so that a picture is fetched only for a name with no reported problem.
  if (auto problem = assets_.PictureProblem(value.text)) {
    Report(value, *problem);
    return nullptr;
  }
  PictureHandle picture = assets_.Picture(value.text);
  if (holder_ != nullptr) {
    holder_->NamePicture(picture);
  }
  return picture;
}

void ReadContext::CheckSound(const SceneValue& at, const std::string& name) {
  if (name.empty()) {
    return;
  }
  if (auto problem = assets_.SoundProblem(name)) {
    Report(at, *problem);
  }
}

Node* ReadContext::FindNode(const SceneValue& path) {
  // locator_ exists from Link on; a call before that is a mistake in the code, not in the scene,
  // so it throws instead of reporting.
  if (locator_ == nullptr) {
    throw std::logic_error("ReadContext::FindNode before the scene tree is linked");
  }
  NodeLocator::Found found = locator_->Find(*holder_, path.text);
  if (found.node == nullptr) {
    Report(path, found.problem);
  } else {
    holder_->NameNode(*found.node);
  }
  return found.node;
}

// FindComponent calls this when the count is not one, so `matches` is either empty or holds at
// least two.
void ReadContext::ReportComponentCount(const SceneValue& at, const Node& node,
                                       const std::string& typeName,
                                       const std::vector<const Component*>& matches) {
  std::string where = "the node '" + node.Path() + "'";
  if (matches.empty()) {
    std::string carried = CarriedComponents(node);
    Report(at, where + " has no " + typeName +
                   (carried.empty() ? std::string(" (it has no components)")
                                    : " (it has: " + carried + ")"));
    return;
  }
  std::string names;
  for (const Component* c : matches) {
    names += (names.empty() ? "" : ", ") + TypeNameOf(*c);
  }
  Report(at, where + " has " + std::to_string(matches.size()) + " components that are " + typeName +
                 " (" + names + "); a reference cannot tell them apart");
}

std::string ReadContext::CarriedComponents(const Node& node) const {
  std::string names;
  for (const Component* c : node.Components()) {
    // Transforms are left out, so a node holding nothing else reads as having no components.
    if (dynamic_cast<const Transform*>(c) == nullptr) {
      names += (names.empty() ? "" : ", ") + TypeNameOf(*c);
    }
  }
  return names;
}

std::string ReadContext::TypeNameOf(const Component& component) const {
  // typeid on a reference gives the object's actual class, so a component matched through a base
  // type is still named by its own.
  const SceneTypeInfo* info = types_.Find(typeid(component));
  return info != nullptr ? info->name : ReadableTypeName(typeid(component));
}

}  // namespace quindle
