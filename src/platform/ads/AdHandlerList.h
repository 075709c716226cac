#pragma once

#include <cstdint>
#include <vector>

#include "platform/ads/AdEvent.h"

namespace quindle {

using SubscriptionId = std::uint64_t;

// One ad object's subscribers, in subscription order, for every kind of event.
class AdHandlerList {
 public:
  using Handler = std::function<void(const AdSender&, const AdPayload&)>;

  SubscriptionId Add(AdEventKind kind, Handler handler);

  // Removing an id that is not subscribed does nothing.
  void Remove(SubscriptionId id);

  // A copy, so that handlers may subscribe and unsubscribe while the event is raised.
  std::vector<Handler> Snapshot(AdEventKind kind) const;

 private:
  struct Entry {
    SubscriptionId id;
    AdEventKind kind;
    Handler handler;
  };

  std::vector<Entry> entries_;
  SubscriptionId nextId_ = 1;
};

}  // namespace quindle
