#pragma once

#include <string_view>

namespace quindle {

// The events an ad object raises. Not every object raises every kind: a banner only loads or
// fails, only full-screen ads open and close, only the rewarded video rewards.
enum class AdEventKind { Loaded, FailedToLoad, Opening, Rewarded, Closed };

constexpr std::string_view ToString(AdEventKind kind) {
  switch (kind) {
    case AdEventKind::Loaded:
      return "loaded";
    case AdEventKind::FailedToLoad:
      return "failed-to-load";
    case AdEventKind::Opening:
      return "opening";
    case AdEventKind::Rewarded:
      return "rewarded";
    case AdEventKind::Closed:
      return "closed";
  }
  return "?";
}

}  // namespace quindle
