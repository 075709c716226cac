#pragma once

#include <memory>
#include <utility>

#include "platform/ads/AdUnitHandle.h"

namespace quindle {

// What the interstitial and the rewarded video share: an ad that covers the game while it shows.
// A shown ad is used up; it must be loaded again for the next showing.
class FullScreenAd : public AdUnitHandle {
 public:
  using AdUnitHandle::IsLoaded;
  using AdUnitHandle::Show;

  using AdUnitHandle::OnAdClosed;
  using AdUnitHandle::OnAdOpening;

 protected:
  FullScreenAd(std::weak_ptr<AdsCore> core, AdUnitKey key) : AdUnitHandle(std::move(core), key) {}
  FullScreenAd(FullScreenAd&&) noexcept = default;
  FullScreenAd& operator=(FullScreenAd&&) noexcept = default;
  ~FullScreenAd() = default;
};

}  // namespace quindle
