#pragma once

#include <memory>
#include <utility>

#include "platform/ads/AdRequest.h"
#include "platform/ads/FullScreenAd.h"

namespace quindle {

// A full-screen ad shown between screens. Created by AdsSdk::CreateInterstitial; destroyed by
// Destroy or with the handle.
class InterstitialAd : public FullScreenAd {
 public:
  InterstitialAd(InterstitialAd&&) noexcept = default;
  InterstitialAd& operator=(InterstitialAd&&) noexcept = default;
  ~InterstitialAd() = default;

  void Load(const AdRequest& request);
  using AdUnitHandle::Destroy;

 private:
  friend class AdsSdk;
  InterstitialAd(std::weak_ptr<AdsCore> core, AdUnitKey key) : FullScreenAd(std::move(core), key) {}
};

}  // namespace quindle
