#pragma once

#include <concepts>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Color.h"
#include "platform/Math.h"
#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/SceneValue.h"

namespace quindle {

template <class T>
class SceneType;

// A record: a plain struct authored inside scripts, describing its fields with Reflect.
template <class R>
concept SceneRecord = std::is_class_v<R> && requires(SceneType<R>& t) {
  R::Reflect(t);
};

// How a field of C++ type V is read from a scene value. Every codec reports what is wrong with
// the value and leaves the field as it was; references are resolved once the tree exists.
template <class V>
struct FieldCodec {
  static_assert(sizeof(V) == 0,
                "this field type cannot be authored in a scene: use float, int, bool, "
                "std::string, a registered enum, Color, Vec2, Vec3, PictureHandle, Ref<Node>, "
                "Ref<Component type>, a registered record or a std::vector of these");
};

// Codecs of values that need no other registered type.
struct PlainCodec {
  static void Needs(std::vector<const std::type_info*>&) {}
};

template <>
struct FieldCodec<float> : PlainCodec {
  static void Read(const SceneValue& value, float& out, ReadContext& context);
};

template <>
struct FieldCodec<int> : PlainCodec {
  static void Read(const SceneValue& value, int& out, ReadContext& context);
};

template <>
struct FieldCodec<bool> : PlainCodec {
  static void Read(const SceneValue& value, bool& out, ReadContext& context);
};

template <>
struct FieldCodec<std::string> : PlainCodec {
  static void Read(const SceneValue& value, std::string& out, ReadContext& context);
};

template <>
struct FieldCodec<Color> : PlainCodec {
  static void Read(const SceneValue& value, Color& out, ReadContext& context);
};

template <>
struct FieldCodec<Vec2> : PlainCodec {
  static void Read(const SceneValue& value, Vec2& out, ReadContext& context);
};

template <>
struct FieldCodec<Vec3> : PlainCodec {
  static void Read(const SceneValue& value, Vec3& out, ReadContext& context);
};

template <>
struct FieldCodec<PictureHandle> : PlainCodec {
  static void Read(const SceneValue& value, PictureHandle& out, ReadContext& context) {
    out = context.Picture(value);
  }
};

// Reads a list of exactly `count` numbers into `out`; false after reporting what is wrong.
bool ReadNumbers(const SceneValue& value, float* out, std::size_t count, std::string_view shape,
                 ReadContext& context);

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
  static void Read(const SceneValue& value, E& out, ReadContext& context) {
    if (auto number = context.Enumerator(typeid(E), value)) {
      out = static_cast<E>(*number);
    }
  }
  static void Needs(std::vector<const std::type_info*>& needs) { needs.push_back(&typeid(E)); }
};

template <SceneRecord R>
struct FieldCodec<R> {
  static void Read(const SceneValue& value, R& out, ReadContext& context) {
    context.ReadRecord(typeid(R), &out, value);
  }
  static void Needs(std::vector<const std::type_info*>& needs) { needs.push_back(&typeid(R)); }
};

// A node path, resolved once the whole tree exists; `~` is no reference. For a component type
// the node must carry exactly one T.
template <class T>
struct FieldCodec<Ref<T>> : PlainCodec {
  static_assert(std::derived_from<T, Node> || std::derived_from<T, Component>,
                "a scene reference points at a node or a component");

  static void Read(const SceneValue& value, Ref<T>& out, ReadContext& context) {
    out = nullptr;
    if (value.IsNull()) {
      return;
    }
    if (!value.IsScalar()) {
      context.WrongKind(value, "a node path");
      return;
    }
    context.Defer([&value, &out](ReadContext& linking) {
      if constexpr (std::is_same_v<T, Node>) {
        out = linking.FindNode(value);
      } else {
        out = linking.FindComponent<T>(value);
      }
    });
  }
};

// A list; `~` is an empty list. The list is sized first, so that references to its items stay
// where they were deferred to.
template <class V>
struct FieldCodec<std::vector<V>> {
  static void Read(const SceneValue& value, std::vector<V>& out, ReadContext& context) {
    out.clear();
    if (value.IsNull()) {
      return;
    }
    if (!value.IsList()) {
      context.WrongKind(value, "a list");
      return;
    }
    out.resize(value.items.size());
    for (std::size_t i = 0; i < value.items.size(); ++i) {
      ReadContext::Scope scope(context, i);
      if constexpr (std::is_same_v<V, bool>) {
        bool item = false;
        FieldCodec<bool>::Read(value.items[i], item, context);
        out[i] = item;
      } else {
        FieldCodec<V>::Read(value.items[i], out[i], context);
      }
    }
  }
  static void Needs(std::vector<const std::type_info*>& needs) { FieldCodec<V>::Needs(needs); }
};

}  // namespace quindle
