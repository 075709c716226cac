#pragma once

#include <string>
#include <string_view>

namespace quindle {

// 'text', as names stand in messages. Built by appending: g++ 12 at -O3 warns falsely
// (-Wrestrict) on "'" + std::string(...).
inline std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '\'';
  quoted += text;
  quoted += '\'';
  return quoted;
}

}  // namespace quindle
