#pragma once

#include <functional>
#include <string>
#include <variant>

#include "platform/ads/AdEventKind.h"
#include "platform/ads/AdFormat.h"

namespace quindle {

// Which ad object raised an event.
struct AdSender {
  AdFormat format;
  std::string unitId;
};

// Arguments of the events that carry nothing: loaded, opening, closed.
struct AdEventArgs {};

struct AdFailedToLoadEventArgs {
  std::string message;
};

// What a watched rewarded video grants.
struct Reward {
  std::string type;
  double amount = 0;
};

using AdPayload = std::variant<AdEventArgs, AdFailedToLoadEventArgs, Reward>;

// One event on its way from the SDK's worker to the ad object's handlers.
struct AdEvent {
  AdEventKind kind;
  AdPayload payload;
};

template <class Args>
using AdHandler = std::function<void(const AdSender&, const Args&)>;

}  // namespace quindle
