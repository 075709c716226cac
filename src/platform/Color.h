#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quindle {

// An RGBA colour with components from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  friend bool operator==(const Color&, const Color&) = default;

  // "#RRGGBB" or "#RRGGBBAA"; nothing for anything else.
  static std::optional<Color> FromHex(std::string_view text);
  std::string ToHex() const;
};

}  // namespace quindle
