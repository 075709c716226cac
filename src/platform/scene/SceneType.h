#pragma once

#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Ref.h"
#include "platform/Script.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/SceneTypeInfo.h"

namespace quindle {

// What a type declares in its `static void Reflect(SceneType<T>& t)`: its authored fields, by
// the names scenes write them with, and the methods a button may call by name. Fields and
// methods of a registered base are inherited and need not be declared again.
//
//   static void Reflect(SceneType<UseRoomManager>& t) {
//     t.Field("useParam", &UseRoomManager::useParam).Required();
//     t.Method("OnClicked", &UseRoomManager::OnClicked);
//   }
//
// A field marked Required() must be written, with a value other than `~`, wherever the type is
// placed or written as a record; a scene that leaves it out does not load.
template <class V>
inline constexpr bool kIsReference = false;
template <class T>
inline constexpr bool kIsReference<Ref<T>> = true;
template <class V>
inline constexpr bool kIsReference<std::vector<V>> = kIsReference<V>;

template <class T>
class SceneType {
 public:
  explicit SceneType(SceneTypeInfo& info) : info_(info) {}

  // A field read straight into a data member; its kind follows from the member's type.
  template <class V, class C>
  requires std::derived_from<T, C> SceneType& Field(std::string name, V C::*member) {
    Add(std::move(name), &FieldCodec<V>::Needs,
        [member](void* object, const SceneValue& value, ReadContext& context) {
          FieldCodec<V>::Read(value, static_cast<T*>(object)->*member, context);
        });
    if constexpr (SceneRecord<V>) {
      info_.fields.back().record = &typeid(V);
    }
    return *this;
  }

  // A text field naming a sound; content/sounds/<name>.wav must exist (empty is no sound).
  template <class C>
  requires std::derived_from<T, C> SceneType& Sound(std::string name, std::string C::*member) {
    Add(std::move(name), &PlainCodec::Needs,
        [member](void* object, const SceneValue& value, ReadContext& context) {
          std::string& sound = static_cast<T*>(object)->*member;
          FieldCodec<std::string>::Read(value, sound, context);
          context.CheckSound(value, sound);
        });
    return *this;
  }

  // A field set through a setter, for types that keep their state private. Only for values:
  // a reference is resolved after reading and needs a member to land in.
  template <class V, class C>
  requires std::derived_from<T, C> SceneType& Property(std::string name, void (C::*setter)(V)) {
    using Value = std::remove_cvref_t<V>;
    static_assert(!kIsReference<Value>, "a reference field needs a data member, not a setter");
    Add(std::move(name), &FieldCodec<Value>::Needs,
        [setter](void* object, const SceneValue& value, ReadContext& context) {
          Value read{};
          FieldCodec<Value>::Read(value, read, context);
          (static_cast<T*>(object)->*setter)(std::move(read));
        });
    return *this;
  }

  // A field with a reading of its own (a button's list of calls).
  SceneType& Custom(std::string name,
                    std::function<void(T&, const SceneValue&, ReadContext&)> read) {
    Add(std::move(name), &PlainCodec::Needs,
        [read = std::move(read)](void* object, const SceneValue& value, ReadContext& context) {
          read(*static_cast<T*>(object), value, context);
        });
    return *this;
  }

  // Marks the field declared last as one every scene must write: the type cannot run without
  // it.
  SceneType& Required() {
    if (info_.fields.empty()) {
      throw std::logic_error(info_.name + ": Required() marks the field declared before it");
    }
    info_.fields.back().required = true;
    return *this;
  }

  // A method a button may call by name. Called through the member pointer, so a virtual
  // method runs the most derived override.
  template <class C>
  requires std::derived_from<T, C> SceneType& Method(std::string name, void (C::*method)()) {
    static_assert(std::derived_from<T, Script>, "only scripts have methods buttons call");
    info_.methods.push_back(
        {std::move(name), [method](Script& script) { (static_cast<T&>(script).*method)(); }});
    return *this;
  }

 private:
  void Add(std::string name, void (*needs)(std::vector<const std::type_info*>&),
           std::function<void(void*, const SceneValue&, ReadContext&)> read) {
    info_.fields.push_back({std::move(name), needs, std::move(read)});
  }

  SceneTypeInfo& info_;
};

}  // namespace quindle
