#pragma once

#include <memory>
#include <utility>

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdUnitHandle.h"

namespace quindle {

// A banner. Once loaded the SDK displays it by itself until it is destroyed; the game never
// shows or hides it. Created by AdsSdk::CreateBanner; destroyed by Destroy or with the handle.
class BannerView : public AdUnitHandle {
 public:
  BannerView(BannerView&&) noexcept = default;
  BannerView& operator=(BannerView&&) noexcept = default;
  ~BannerView() = default;

  void Load(const AdRequest& request);
  using AdUnitHandle::Destroy;

 private:
  friend class AdsSdk;
  BannerView(std::weak_ptr<AdsCore> core, AdUnitKey key) : AdUnitHandle(std::move(core), key) {}
};

}  // namespace quindle
