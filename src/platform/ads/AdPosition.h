#pragma once

#include <string_view>

namespace quindle {

// Where a banner sits on the screen. Bottom is the bottom edge, centred.
enum class AdPosition { Bottom };

constexpr std::string_view ToString(AdPosition position) {
  switch (position) {
    case AdPosition::Bottom:
      return "Bottom";
  }
  return "?";
}

}  // namespace quindle
