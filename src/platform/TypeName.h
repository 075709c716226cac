#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace quindle {

// Readable name of a C++ type, without namespaces ("ImageView", "RoomManager").
std::string ReadableTypeName(const std::type_info& type);

template <class T>
std::string ReadableTypeName() {
  return ReadableTypeName(typeid(T));
}

// A demangled name with every namespace and class qualifier dropped, also inside template
// arguments: "quindle::Ref<quindle::Node>" reads "Ref<Node>".
std::string WithoutNamespaces(std::string_view name);

}  // namespace quindle
