/*
 * Looks up map entries by a linear scan in file order and words a value for problem messages.
 */
#include "platform/scene/SceneValue.h"

namespace quindle {

const SceneValue* SceneValue::Find(std::string_view key) const {
  for (const Entry& e : entries) {
    if (e.key == key) {
      return &e.value;
    }
  }
  return nullptr;
}

std::string SceneValue::Describe() const {
  switch (kind) {
    case Kind::Null:
      return "nothing";
    case Kind::Scalar:
      return "'" + text + "'";
    case Kind::List:
      return items.size() == 1 ? "a list of 1 value"
                               : "a list of " + std::to_string(items.size()) + " values";
    case Kind::Map:
      return "a map";
  }
  // Reached only if `kind` holds a number outside the enum; it keeps every path returning.
  return "a value";
}

}  // namespace quindle
