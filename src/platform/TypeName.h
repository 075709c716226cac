#pragma once

#include <string>
#include <typeinfo>

namespace quindle {

// Readable name of a C++ type, without namespaces ("ImageView", "RoomManager").
std::string ReadableTypeName(const std::type_info& type);

template <class T>
std::string ReadableTypeName() {
  return ReadableTypeName(typeid(T));
}

}  // namespace quindle
