#pragma once

#include <string_view>

namespace quindle {

// Banner sizes. A smart banner spans the screen's width; the SDK picks its height.
enum class AdSize { SmartBanner };

constexpr std::string_view ToString(AdSize size) {
  switch (size) {
    case AdSize::SmartBanner:
      return "SmartBanner";
  }
  return "?";
}

}  // namespace quindle
