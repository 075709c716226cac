#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace quindle {

class Component;
class ReadContext;
class SceneValue;
class Script;

// One authored field: how its value is read from the scene into an object of the type that
// declares it.
struct FieldSpec {
  std::string name;
  // Adds the enums and records the field's values are made of, so that the registry can tell
  // when one of them was never registered.
  void (*needs)(std::vector<const std::type_info*>&) = nullptr;
  std::function<void(void* object, const SceneValue& value, ReadContext& context)> read;
  // Whether every scene must write the field: its holder cannot run without it, and its value
  // in C++ before reading is no fit stand-in (an item id, a node the script draws).
  bool required = false;
  // The record type the field holds, when it holds one record (not a list of them): a record
  // with required fields must itself be written.
  const std::type_info* record = nullptr;
};

// A method a button may call by name; calls go through the member pointer, so an override in a
// derived script is the one that runs.
struct MethodSpec {
  std::string name;
  std::function<void(Script&)> call;
};

enum class TypeCategory { Script, Component, Record };

// A new component and the address of its most derived type, where its fields are read.
struct CreatedComponent {
  std::unique_ptr<Component> component;
  void* self = nullptr;
};

// What the registry knows of one script, built-in component or record type.
struct SceneTypeInfo {
  SceneTypeInfo(std::string typeName, const std::type_info& cppType, TypeCategory typeCategory)
      : name(std::move(typeName)), type(cppType), category(typeCategory) {}

  std::string name;
  std::type_index type;
  TypeCategory category;
  // The registered base whose fields and methods this type inherits, if any.
  const std::type_info* base = nullptr;
  // Turns the address of an object of this type into the address of its base part.
  void* (*toBase)(void*) = nullptr;
  // Missing for abstract types and records: they cannot be placed as components.
  CreatedComponent (*create)() = nullptr;
  // Whether a component is of this type or derives from it (components and scripts only).
  bool (*isInstance)(const Component&) = nullptr;
  std::vector<FieldSpec> fields;
  std::vector<MethodSpec> methods;
};

// A registered enum: the names authors write and the values they stand for.
struct EnumInfo {
  EnumInfo(std::string enumName, const std::type_info& cppType)
      : name(std::move(enumName)), type(cppType) {}

  std::string name;
  std::type_index type;
  std::vector<std::pair<std::string, long long>> values;
};

}  // namespace quindle
