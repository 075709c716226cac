#pragma once

#include <string_view>

namespace quindle {

// The kinds of ad object the SDK serves.
enum class AdFormat { Banner, Interstitial, RewardBasedVideo };

// The name used in the calls log: "Banner", "Interstitial", "RewardBasedVideo".
constexpr std::string_view ToString(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "Banner";
    case AdFormat::Interstitial:
      return "Interstitial";
    case AdFormat::RewardBasedVideo:
      return "RewardBasedVideo";
  }
  return "?";
}

}  // namespace quindle
