#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/SceneTypeInfo.h"

namespace quindle {

// Every type a scene can name: scripts, built-in components, records and enums. Types are added
// while the program starts (static registrars) and only read afterwards, also from a scene
// loader thread.
class TypeRegistry {
 public:
  TypeRegistry() = default;
  TypeRegistry(const TypeRegistry&) = delete;
  TypeRegistry& operator=(const TypeRegistry&) = delete;

  // The program's registry, holding the built-in components and every registered game type.
  static TypeRegistry& Instance();

  // A second type of the same name or C++ type is kept out and reported by Faults().
  void Add(SceneTypeInfo type);
  void AddEnum(EnumInfo type);

  const SceneTypeInfo* Find(std::string_view name) const;
  const SceneTypeInfo* Find(std::type_index type) const;
  const EnumInfo* FindEnum(std::type_index type) const;
  // The name scenes write for a value of a registered enum ("Item024"), or nothing when the
  // enum is not registered or gives the value no name.
  std::optional<std::string> EnumeratorName(std::type_index type, long long value) const;
  const SceneTypeInfo* BaseOf(const SceneTypeInfo& type) const;

  struct FoundField {
    const FieldSpec* field = nullptr;
    void* object = nullptr;  // the part of the object that declares the field
  };
  // The field, declared by the type or inherited, and where it lives inside `object`.
  FoundField FindField(const SceneTypeInfo& type, std::string_view name, void* object) const;
  const MethodSpec* FindMethod(const SceneTypeInfo& type, std::string_view name) const;

  // Names for messages, inherited ones included.
  std::vector<std::string> FieldNames(const SceneTypeInfo& type) const;
  std::vector<std::string> MethodNames(const SceneTypeInfo& type) const;
  // Every type a component entry may name, and those of one category.
  std::vector<std::string> PlaceableNames(std::optional<TypeCategory> only = {}) const;
  // The placeable types that are `type` or derive from it.
  std::vector<std::string> PlaceableKindsOf(const SceneTypeInfo& type) const;
  bool IsA(const SceneTypeInfo& type, const SceneTypeInfo& ancestor) const;

  // Mistakes in the registrations themselves (a base or enum never registered, a name given
  // twice, ...), one line each. Empty when every registration is sound.
  std::vector<std::string> Faults() const;

 private:
  void FieldFaults(const SceneTypeInfo& type, std::vector<std::string>& faults) const;
  void BaseFaults(const SceneTypeInfo& type, std::vector<std::string>& faults) const;

  std::deque<SceneTypeInfo> types_;
  std::deque<EnumInfo> enums_;
  std::map<std::string, const SceneTypeInfo*, std::less<>> byName_;
  std::unordered_map<std::type_index, const SceneTypeInfo*> byType_;
  std::unordered_map<std::type_index, const EnumInfo*> enumsByType_;
  std::vector<std::string> duplicates_;
};

}  // namespace quindle
