#include "platform/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <regex>

namespace quindle {

std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Drop namespaces, also inside template arguments: "quindle::Ref<quindle::Node>" reads
  // "Ref<Node>".
  static const std::regex qualifier(R"((\(anonymous namespace\)|[A-Za-z_][A-Za-z_0-9]*)::)");
  std::string out = std::regex_replace(name, qualifier, "");
  return out;
}

}  // namespace quindle
