#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdHandlerList.h"
#include "platform/ads/AdsCore.h"

namespace quindle {

// What the game holds for one ad object. It refers to the SDK's state weakly and by key, so it
// never dangles: once the object is destroyed (or the SDK is), every operation but Destroy throws
// std::logic_error. The ad kinds derive from it and make public what they offer.
class AdUnitHandle {
 public:
  AdUnitHandle(const AdUnitHandle&) = delete;
  AdUnitHandle& operator=(const AdUnitHandle&) = delete;

  // Handlers run on the main thread, in subscription order. Throws std::invalid_argument for an
  // empty handler.
  SubscriptionId OnAdLoaded(AdHandler<AdEventArgs> handler);
  SubscriptionId OnAdFailedToLoad(AdHandler<AdFailedToLoadEventArgs> handler);
  void Unsubscribe(SubscriptionId id);

 protected:
  AdUnitHandle(std::weak_ptr<AdsCore> core, AdUnitKey key);
  AdUnitHandle(AdUnitHandle&& other) noexcept;
  AdUnitHandle& operator=(AdUnitHandle&& other) noexcept;
  ~AdUnitHandle();  // destroys the object

  void Load(std::optional<std::string> newUnitId);
  bool IsLoaded() const;
  void Show();
  // Doing it twice does nothing.
  void Destroy() noexcept;

  SubscriptionId OnAdOpening(AdHandler<AdEventArgs> handler);
  SubscriptionId OnAdRewarded(AdHandler<Reward> handler);
  SubscriptionId OnAdClosed(AdHandler<AdEventArgs> handler);

 private:
  std::shared_ptr<AdsCore> Core() const;

  template <class Args>
  SubscriptionId Subscribe(AdEventKind kind, AdHandler<Args> handler);

  std::weak_ptr<AdsCore> core_;
  AdUnitKey key_;
};

}  // namespace quindle
