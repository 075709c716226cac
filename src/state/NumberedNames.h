#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace quindle {

// The names scenes use for an id enumeration: `none` for the empty id, then
// <prefix>001 ... <prefix><count> for ids 0 ... count - 1.
template <class E>
std::vector<std::pair<std::string, E>> NumberedNames(const char* prefix, int count, E none) {
  std::vector<std::pair<std::string, E>> names{{"None", none}};
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%03d", prefix, i + 1);
    names.emplace_back(name, static_cast<E>(i));
  }
  return names;
}

}  // namespace quindle
