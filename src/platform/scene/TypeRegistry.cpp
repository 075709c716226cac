/*
 * Stores the descriptions of scene types and enums and answers lookups by name or C++ type. Adding
 * appends to a deque and indexes the stored element by pointer. Inheritance is not flattened: a
 * type holds only its own fields and methods, and lookups climb from it through BaseOf, nearest
 * declaration first. Bases are resolved at lookup time, so a derived type may be added before its
 * base. Adding never fails loudly; Faults() gathers the mistakes and makes sense only once all
 * registrations have run.
 */
#include "platform/scene/TypeRegistry.h"

#include <algorithm>
#include <set>

#include "platform/TypeName.h"
#include "platform/scene/BuiltinTypes.h"

namespace quindle {

namespace {
// The program's registry starts with the engine's own types, so that they are there whatever
// order the static registrars of game types run in.
class ProgramRegistry final : public TypeRegistry {
 public:
  // Passes *this because Instance() is still constructing this object; calling Instance() during
  // the registration would re-enter the initialization of its static.
  ProgramRegistry() { RegisterBuiltinTypes(*this); }
};

const char* CategoryWord(TypeCategory category) {
  switch (category) {
    case TypeCategory::Script:
      return "script";
    case TypeCategory::Component:
      return "component";
    case TypeCategory::Record:
      return "record";
  }
  // Reached only by a value outside the enumerators. Without a default label, compilers can warn
  // when a new category has no case.
  return "type";
}
}  // namespace

TypeRegistry& TypeRegistry::Instance() {
  // Built on the first call, so a static registrar in another source file can use it at any point
  // of startup.
  static ProgramRegistry registry;
  return registry;
}

void TypeRegistry::Add(SceneTypeInfo type) {
  // Both indexes are checked before anything is stored, so a stored type is always found under its
  // name and its C++ type alike. The first registration wins.
  if (byName_.contains(type.name) || byType_.contains(type.type)) {
    duplicates_.push_back("the type '" + type.name + "' is registered twice");
    return;
  }
  // The indexes keep pointers into the deque, whose emplace_back leaves existing elements where
  // they are; a vector would move them when it grows.
  const SceneTypeInfo& stored = types_.emplace_back(std::move(type));
  byName_.emplace(stored.name, &stored);
  byType_.emplace(stored.type, &stored);
}

void TypeRegistry::AddEnum(EnumInfo type) {
  // Only the C++ type must be unique here; two enums sharing a name are both kept.
  if (enumsByType_.contains(type.type)) {
    duplicates_.push_back("the enum '" + type.name + "' is registered twice");
    return;
  }
  const EnumInfo& stored = enums_.emplace_back(std::move(type));
  enumsByType_.emplace(stored.type, &stored);
}

const SceneTypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const SceneTypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
  auto it = enumsByType_.find(type);
  return it == enumsByType_.end() ? nullptr : it->second;
}

std::optional<std::string> TypeRegistry::EnumeratorName(std::type_index type,
                                                        long long value) const {
  if (const EnumInfo* info = FindEnum(type)) {
    // The first match in listed order wins: with A = 1 and then B = 1, the value 1 gives "A".
    for (const auto& [name, number] : info->values) {
      if (number == value) {
        return name;
      }
    }
  }
  return std::nullopt;
}

// Null both for a type without a base and for one whose base is not registered, so every climb
// simply ends there.
const SceneTypeInfo* TypeRegistry::BaseOf(const SceneTypeInfo& type) const {
  return type.base == nullptr ? nullptr : Find(*type.base);
}

TypeRegistry::FoundField TypeRegistry::FindField(const SceneTypeInfo& type, std::string_view name,
                                                 void* object) const {
  for (const SceneTypeInfo* t = &type; t != nullptr; t = BaseOf(*t)) {
    for (const FieldSpec& f : t->fields) {
      if (f.name == name) {
        return {&f, object};
      }
    }
    // Without a conversion the base part's address is unknown, so the climb stops rather than pair
    // a base's field with the wrong address.
    if (t->toBase == nullptr) {
      break;
    }
    // Keeps `object` in step with `t`: a field declared two levels up is returned with an address
    // converted twice.
    object = t->toBase(object);
  }
  return {};
}

// A method redeclared in a derived type hides the base's entry of that name. No address is
// tracked, since a MethodSpec is called with the Script itself.
const MethodSpec* TypeRegistry::FindMethod(const SceneTypeInfo& type, std::string_view name) const {
  for (const SceneTypeInfo* t = &type; t != nullptr; t = BaseOf(*t)) {
    for (const MethodSpec& m : t->methods) {
      if (m.name == name) {
        return &m;
      }
    }
  }
  return nullptr;
}

std::vector<std::string> TypeRegistry::FieldNames(const SceneTypeInfo& type) const {
  std::vector<std::string> names;
  for (const SceneTypeInfo* t = &type; t != nullptr; t = BaseOf(*t)) {
    for (const FieldSpec& f : t->fields) {
      names.push_back(f.name);
    }
  }
  return names;
}

std::vector<std::string> TypeRegistry::MethodNames(const SceneTypeInfo& type) const {
  std::vector<std::string> names;
  for (const SceneTypeInfo* t = &type; t != nullptr; t = BaseOf(*t)) {
    for (const MethodSpec& m : t->methods) {
      // A derived type may declare an inherited method again, so the name is listed once, at its
      // nearest place. FieldNames needs no such check, as FieldFaults reports redeclared fields.
      if (std::find(names.begin(), names.end(), m.name) == names.end()) {
        names.push_back(m.name);
      }
    }
  }
  return names;
}

std::vector<std::string> TypeRegistry::PlaceableNames(std::optional<TypeCategory> only) const {
  std::vector<std::string> names;
  // Walking byName_ gives the names in sorted order, whatever order the types were added in.
  for (const auto& [name, type] : byName_) {
    if (type->create != nullptr && (!only || type->category == *only)) {
      names.push_back(name);
    }
  }
  return names;
}

std::vector<std::string> TypeRegistry::PlaceableKindsOf(const SceneTypeInfo& type) const {
  std::vector<std::string> names;
  for (const auto& [name, candidate] : byName_) {
    if (candidate->create != nullptr && IsA(*candidate, type)) {
      names.push_back(name);
    }
  }
  return names;
}

bool TypeRegistry::IsA(const SceneTypeInfo& type, const SceneTypeInfo& ancestor) const {
  for (const SceneTypeInfo* t = &type; t != nullptr; t = BaseOf(*t)) {
    // Compares addresses, so `ancestor` must be the registry's own entry, not a copy. A type
    // counts as its own ancestor.
    if (t == &ancestor) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> TypeRegistry::Faults() const {
  std::vector<std::string> faults = duplicates_;
  for (const SceneTypeInfo& type : types_) {
    BaseFaults(type, faults);
    FieldFaults(type, faults);
  }
  for (const EnumInfo& e : enums_) {
    std::set<std::string_view> seen;
    for (const auto& [name, value] : e.values) {
      // Only names must differ; two names for one value are accepted.
      if (!seen.insert(name).second) {
        faults.push_back("the enum '" + e.name + "' lists the name '" + name + "' twice");
      }
    }
  }
  return faults;
}

void TypeRegistry::BaseFaults(const SceneTypeInfo& type, std::vector<std::string>& faults) const {
  if (type.base == nullptr) {
    return;
  }
  // Looks the base up directly because BaseOf's null would not tell an unregistered base from no
  // base at all.
  const SceneTypeInfo* base = Find(*type.base);
  if (base == nullptr) {
    faults.push_back("'" + type.name + "' derives from " + ReadableTypeName(*type.base) +
                     ", which is not registered; register it too (an abstract base with "
                     "QUINDLE_ABSTRACT_SCRIPT)");
  } else if (base->category != type.category) {
    faults.push_back("'" + type.name + "' is a " + CategoryWord(type.category) + " but its base '" +
                     base->name + "' is a " + CategoryWord(base->category));
  }
}

void TypeRegistry::FieldFaults(const SceneTypeInfo& type, std::vector<std::string>& faults) const {
  for (const FieldSpec& f : type.fields) {
    std::vector<const std::type_info*> needs;
    if (f.needs != nullptr) {
      f.needs(needs);
    }
    for (const std::type_info* need : needs) {
      if (FindEnum(*need) == nullptr && Find(*need) == nullptr) {
        faults.push_back("the field '" + type.name + "." + f.name + "' holds " +
                         ReadableTypeName(*need) +
                         ", which is not registered (QUINDLE_ENUM or QUINDLE_RECORD)");
      }
    }
    // Climbs the whole chain, so each ancestor declaring the name adds a line: if A, B and C, each
    // deriving from the one before, all declare "speed", B gets one line and C two.
    for (const SceneTypeInfo* t = BaseOf(type); t != nullptr; t = BaseOf(*t)) {
      for (const FieldSpec& inherited : t->fields) {
        if (inherited.name == f.name) {
          faults.push_back("'" + type.name + "' declares the field '" + f.name +
                           "' that it already inherits from '" + t->name + "'");
        }
      }
    }
  }
}

}  // namespace quindle
