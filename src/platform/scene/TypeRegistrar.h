/*
 * Turns C++ types into the registry's descriptions while static objects are being constructed.
 * Each registration macro below defines one static registrar, whose constructor has DescribeType
 * or DescribeEnum build a plain description and hands it to TypeRegistry::Instance(). The
 * compile-time type is lost on the way, so DescribeType stores pointers to the small templates in
 * scene_detail, which know the exact type to cast back to. Misuse that the compiler can see stops
 * at a static_assert; a base that was never registered shows only in TypeRegistry::Faults().
 */
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Script.h"
#include "platform/scene/SceneType.h"
#include "platform/scene/TypeRegistry.h"

namespace quindle {

namespace scene_detail {

// Asks for a Reflect that takes SceneType<T>& for this very T. One inherited from a base and
// taking SceneType<Base>& does not match, so the derived type gets no copies of the base's fields;
// they are found through `base`.
template <class T>
concept Reflected = requires(SceneType<T>& t) {
  T::Reflect(t);
};

// `object` must be the address of a T: the first cast restores that type, and the second moves the
// address to the Base part, which need not start where T starts.
template <class T, class Base>
void* ToBase(void* object) {
  return static_cast<Base*>(static_cast<T*>(object));
}

template <class T>
CreatedComponent Create() {
  auto component = std::make_unique<T>();
  // Taken as a T* before the pointer becomes a unique_ptr<Component>: the field readers cast
  // `self` back to T*, and the Component part may lie at another address.
  void* self = component.get();
  return {std::move(component), self};
}

template <class T>
bool IsInstance(const Component& component) {
  return dynamic_cast<const T*>(&component) != nullptr;
}

}  // namespace scene_detail

// Describes T to the registry: its name, its base (void for none), whether scenes may place it,
// and the fields and methods its Reflect declares (or `reflect`, for types that have none).
template <class T, class Base, bool Placeable>
SceneTypeInfo DescribeType(std::string name, TypeCategory category,
                           void (*reflect)(SceneType<T>&) = nullptr) {
  SceneTypeInfo info(std::move(name), typeid(T), category);
  if constexpr (!std::is_void_v<Base>) {
    static_assert(std::derived_from<T, Base>, "the base given must be a public base of the type");
    info.base = &typeid(Base);
    info.toBase = &scene_detail::ToBase<T, Base>;
  }
  if constexpr (std::derived_from<T, Component>) {
    info.isInstance = &scene_detail::IsInstance<T>;
    if constexpr (Placeable) {
      static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                    "a type placed in scenes needs a default constructor; register an abstract "
                    "one with QUINDLE_ABSTRACT_SCRIPT");
      info.create = &scene_detail::Create<T>;
    }
  }
  SceneType<T> builder(info);
  // A `reflect` given by the caller wins over T::Reflect; with neither, the type is registered
  // with no fields or methods of its own.
  if (reflect != nullptr) {
    reflect(builder);
  } else if constexpr (scene_detail::Reflected<T>) {
    T::Reflect(builder);
  }
  return info;
}

template <class T, class Base, bool Placeable>
struct ScriptRegistrar {
  static_assert(std::derived_from<T, Script>, "QUINDLE_SCRIPT is for scene scripts");
  static_assert(std::derived_from<Base, Script>, "a script's base is Script or another script");
  explicit ScriptRegistrar(const char* name) {
    TypeRegistry::Instance().Add(DescribeType<T, Base, Placeable>(name, TypeCategory::Script));
  }
};

template <class T, class Base = void>
struct RecordRegistrar {
  static_assert(!std::derived_from<T, Component>, "a record is a plain struct, not a component");
  static_assert(scene_detail::Reflected<T>, "a record declares its fields in Reflect");
  static_assert(std::is_default_constructible_v<T>, "a record needs a default constructor");
  explicit RecordRegistrar(const char* name) {
    TypeRegistry::Instance().Add(DescribeType<T, Base, false>(name, TypeCategory::Record));
  }
};

// Describes an enum by the names authors write for its values.
template <class E>
EnumInfo DescribeEnum(std::string name, const std::vector<std::pair<std::string, E>>& values) {
  static_assert(std::is_enum_v<E>, "QUINDLE_ENUM is for enums");
  EnumInfo info(std::move(name), typeid(E));
  for (const auto& [valueName, value] : values) {
    info.values.emplace_back(valueName, static_cast<long long>(value));
  }
  return info;
}

template <class E>
struct EnumRegistrar {
  EnumRegistrar(const char* name, const std::vector<std::pair<std::string, E>>& values) {
    TypeRegistry::Instance().AddEnum(DescribeEnum(name, values));
  }
};

}  // namespace quindle

#define QUINDLE_SCENE_CONCAT_(a, b) a##b
#define QUINDLE_SCENE_REGISTRAR_(line) QUINDLE_SCENE_CONCAT_(quindleSceneRegistrar, line)

// One line in a type's .cpp file (inside namespace quindle) registers it for scenes:
//   QUINDLE_SCRIPT(UseRoomManager, BaseRoomManager);  a script scenes place
//   QUINDLE_ABSTRACT_SCRIPT(BaseRoomManager, Script);  a base scenes name but cannot place
//   QUINDLE_RECORD(UseParameter);                      a record, optionally with a record base
//   QUINDLE_ENUM(ItemTypes, {{"None", ItemTypes::None}, {"Item001", ItemTypes::Item001}});
#define QUINDLE_SCRIPT(Type, Base)                                           \
  [[maybe_unused]] static const ::quindle::ScriptRegistrar<Type, Base, true> \
  QUINDLE_SCENE_REGISTRAR_(__LINE__)(#Type)
#define QUINDLE_ABSTRACT_SCRIPT(Type, Base)                                   \
  [[maybe_unused]] static const ::quindle::ScriptRegistrar<Type, Base, false> \
  QUINDLE_SCENE_REGISTRAR_(__LINE__)(#Type)
#define QUINDLE_RECORD(Type, ...)                                                           \
  [[maybe_unused]] static const ::quindle::RecordRegistrar<Type __VA_OPT__(, ) __VA_ARGS__> \
  QUINDLE_SCENE_REGISTRAR_(__LINE__)(#Type)
// Commas inside braces still split macro arguments, so the value list arrives as several pieces
// and __VA_ARGS__ puts it back together.
#define QUINDLE_ENUM(Type, ...)                                                                    \
  [[maybe_unused]] static const ::quindle::EnumRegistrar<Type> QUINDLE_SCENE_REGISTRAR_(__LINE__)( \
      #Type, __VA_ARGS__)
