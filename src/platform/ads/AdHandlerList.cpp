/*
 * Stores the subscribers of all event kinds in one vector, so a snapshot of one kind keeps
 * subscription order.
 */
#include "platform/ads/AdHandlerList.h"

#include <algorithm>
#include <utility>

namespace quindle {

SubscriptionId AdHandlerList::Add(AdEventKind kind, Handler handler) {
  // Ids count up from 1 and are not reused after removal, so an old id cannot remove a newer
  // handler.
  const SubscriptionId id = nextId_++;
  entries_.push_back({id, kind, std::move(handler)});
  return id;
}

void AdHandlerList::Remove(SubscriptionId id) {
  std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
}

std::vector<AdHandlerList::Handler> AdHandlerList::Snapshot(AdEventKind kind) const {
  std::vector<Handler> handlers;
  for (const auto& entry : entries_) {
    if (entry.kind == kind) {
      handlers.push_back(entry.handler);
    }
  }
  return handlers;
}

}  // namespace quindle
