/*
 * Shortens C++ type names by demangling them and copying the result character by character. At
 * each "::" the qualifier already copied is cut off the output again, so one pass handles nested
 * template arguments too.
 */
#include "platform/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace quindle {

namespace {

bool IsIdentifierChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Removes the qualifier that `out` ends with, just before a "::": "(anonymous namespace)" or a
// name (starting with a letter or '_').
void DropQualifier(std::string& out) {
  constexpr std::string_view kAnonymous = "(anonymous namespace)";
  if (std::string_view(out).ends_with(kAnonymous)) {
    out.resize(out.size() - kAnonymous.size());
    return;
  }
  // Walks back over the name, then forward past leading digits, which stay: "12ab" leaves "12".
  std::size_t start = out.size();
  while (start > 0 && IsIdentifierChar(out[start - 1])) {
    --start;
  }
  while (start < out.size() && out[start] >= '0' && out[start] <= '9') {
    ++start;
  }
  out.resize(start);
}

}  // namespace

std::string WithoutNamespaces(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Traced on "a::B<a::C>": "a" is dropped, "B<a" shrinks to "B<", and the result is "B<C>".
    if (name.substr(i, 2) == "::") {
      DropQualifier(out);
      ++i;
      continue;
    }
    out += name[i];
  }
  return out;
}

std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates with malloc, hence std::free; on failure the raw name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return WithoutNamespaces(status == 0 && demangled ? demangled.get() : type.name());
}

}  // namespace quindle
