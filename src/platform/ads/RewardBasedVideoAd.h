#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/ads/AdRequest.h"
#include "platform/ads/FullScreenAd.h"

namespace quindle {

// The SDK's one rewarded video, shared by the whole game and owned by the SDK (see
// AdsSdk::RewardBasedVideo). Each load names the unit it loads from.
class RewardBasedVideoAd : public FullScreenAd {
 public:
  RewardBasedVideoAd(RewardBasedVideoAd&&) = delete;
  RewardBasedVideoAd& operator=(RewardBasedVideoAd&&) = delete;
  ~RewardBasedVideoAd() = default;

  void Load(const AdRequest& request, std::string unitId);
  using AdUnitHandle::OnAdRewarded;

 private:
  friend class AdsSdk;
  RewardBasedVideoAd(std::weak_ptr<AdsCore> core, AdUnitKey key)
      : FullScreenAd(std::move(core), key) {}
};

}  // namespace quindle
