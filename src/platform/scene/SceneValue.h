#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/SourceMark.h"

namespace quindle {

// A scene file read into a plain tree: nothing, a scalar (kept as text), a list or a map whose
// keys are names, in file order. Every value knows where it stands in the file.
class SceneValue {
 public:
  enum class Kind { Null, Scalar, List, Map };
  struct Entry;

  Kind kind = Kind::Null;
  SourceMark mark;
  std::string text;               // Scalar
  std::vector<SceneValue> items;  // List
  std::vector<Entry> entries;     // Map

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  // The value under `key` in a map, or nullptr.
  const SceneValue* Find(std::string_view key) const;
  SceneValue* Find(std::string_view key) {
    return const_cast<SceneValue*>(std::as_const(*this).Find(key));
  }
  // How the value reads in a message: "the text 'abc'", "a list", "a map", "nothing".
  std::string Describe() const;

  friend bool operator==(const SceneValue&, const SceneValue&) = default;
};

struct SceneValue::Entry {
  std::string key;
  SourceMark keyMark;
  SceneValue value;

  friend bool operator==(const Entry&, const Entry&) = default;
};

}  // namespace quindle
