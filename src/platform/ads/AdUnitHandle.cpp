/*
 * Forwards the operations on one ad object to the shared AdsCore, addressed by the object's key.
 * They go through Core(), which locks the weak reference for the length of the call or throws;
 * Destroy alone accepts a missing core. The typed event methods meet in Subscribe, which wraps
 * each handler in the one signature the core stores.
 */
#include "platform/ads/AdUnitHandle.h"

#include <stdexcept>
#include <utility>

namespace quindle {

AdUnitHandle::AdUnitHandle(std::weak_ptr<AdsCore> core, AdUnitKey key)
    : core_(std::move(core)), key_(key) {}

AdUnitHandle::AdUnitHandle(AdUnitHandle&& other) noexcept
    : core_(std::exchange(other.core_, {})), key_(other.key_) {}

AdUnitHandle& AdUnitHandle::operator=(AdUnitHandle&& other) noexcept {
  if (this != &other) {
    // The unit held so far is removed before the new one is taken over. Without the self check,
    // assigning a handle to itself would destroy its own unit.
    Destroy();
    core_ = std::exchange(other.core_, {});
    key_ = other.key_;
  }
  return *this;
}

AdUnitHandle::~AdUnitHandle() {
  Destroy();
}

void AdUnitHandle::Load(std::optional<std::string> newUnitId) {
  Core()->Load(key_, std::move(newUnitId));
}

bool AdUnitHandle::IsLoaded() const {
  return Core()->IsLoaded(key_);
}

void AdUnitHandle::Show() {
  Core()->Show(key_);
}

void AdUnitHandle::Destroy() noexcept {
  // Emptying core_ first makes a second call, or the destructor after Destroy, find nothing to
  // lock.
  if (const auto core = std::exchange(core_, {}).lock()) {
    core->RemoveUnit(key_);
  }
}

SubscriptionId AdUnitHandle::OnAdLoaded(AdHandler<AdEventArgs> handler) {
  return Subscribe(AdEventKind::Loaded, std::move(handler));
}

SubscriptionId AdUnitHandle::OnAdFailedToLoad(AdHandler<AdFailedToLoadEventArgs> handler) {
  return Subscribe(AdEventKind::FailedToLoad, std::move(handler));
}

SubscriptionId AdUnitHandle::OnAdOpening(AdHandler<AdEventArgs> handler) {
  return Subscribe(AdEventKind::Opening, std::move(handler));
}

SubscriptionId AdUnitHandle::OnAdRewarded(AdHandler<Reward> handler) {
  return Subscribe(AdEventKind::Rewarded, std::move(handler));
}

SubscriptionId AdUnitHandle::OnAdClosed(AdHandler<AdEventArgs> handler) {
  return Subscribe(AdEventKind::Closed, std::move(handler));
}

void AdUnitHandle::Unsubscribe(SubscriptionId id) {
  Core()->Unsubscribe(key_, id);
}

std::shared_ptr<AdsCore> AdUnitHandle::Core() const {
  auto core = core_.lock();
  if (!core) {
    throw std::logic_error("ad object used after it was destroyed");
  }
  return core;
}

template <class Args>
SubscriptionId AdUnitHandle::Subscribe(AdEventKind kind, AdHandler<Args> handler) {
  // The lambda below is never empty itself, so an empty handler would otherwise fail only at
  // delivery.
  if (!handler) {
    throw std::invalid_argument("ad event handler is empty");
  }
  return Core()->Subscribe(
      key_, kind, [handler = std::move(handler)](const AdSender& sender, const AdPayload& payload) {
        // Args must be the payload type posted for this kind, or std::get throws.
        handler(sender, std::get<Args>(payload));
      });
}

}  // namespace quindle
