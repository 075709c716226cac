#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/MainThreadDispatcher.h"
#include "platform/ads/AdMode.h"
#include "platform/ads/AdPosition.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdSize.h"
#include "platform/ads/AdWorker.h"
#include "platform/ads/AdsCore.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAdKind.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardBasedVideoAd.h"

namespace quindle {

// The advertising SDK: serves sample ads whose behaviour the mode fixes, on game time.
//
// Its events are made on its own worker thread and posted to the dispatcher, so game code hears
// them only inside dispatcher.Drain() on the main thread. Each frame the frame loop calls
// Advance(now) and then Drain(). Every delay counts from the game time of the last Advance
// before the call that started it, and an event is delivered in the first frame whose Advance
// reaches its moment:
//   fill:   a load succeeds 1 s after it is asked. Show opens the ad at once; an interstitial
//           closes by itself 2 s after Show, a rewarded video rewards and then closes 3 s
//           after Show.
//   nofill: every load fails 1 s after it is asked.
//   fail:   loads succeed as with fill; Show closes the ad at once without opening it.
// Show does nothing for an ad that is not loaded or while another full-screen ad shows; a shown
// ad is no longer loaded.
//
// All calls are made on the main thread. The SDK must not outlive the dispatcher; ad objects may
// outlive the SDK, and then throw std::logic_error when used.
class AdsSdk {
 public:
  AdsSdk(AdMode mode, MainThreadDispatcher& dispatcher);
  AdsSdk(const AdsSdk&) = delete;
  AdsSdk& operator=(const AdsSdk&) = delete;
  ~AdsSdk() = default;

  AdMode Mode() const;
  // Changes how the sample ads behave from now on (a network that goes away, for a test).
  void SetMode(AdMode mode);

  // Pauses the app while a full-screen ad covers it on iOS; recorded only.
  void SetPauseWhileFullScreenAd(bool pause);
  void Initialize(const std::string& appId);
  void InitializeMediationAdapter();
  AdRequest BuildEmptyRequest();

  BannerView CreateBanner(std::string unitId, AdSize size, AdPosition position);
  InterstitialAd CreateInterstitial(std::string unitId);
  RewardBasedVideoAd& RewardBasedVideo();

  // Makes nowMicros the game time and posts every event due by then; returns once they are
  // posted. Throws std::invalid_argument if the time goes back.
  void Advance(std::int64_t nowMicros);

  // The full-screen ad covering the game, and the seconds left on its countdown (0 when none).
  std::optional<FullScreenAdKind> Showing() const;
  double SecondsRemaining() const;
  // The player's close button: the ad closes at once; a rewarded video closed before its end
  // grants no reward.
  void CloseShowingAd();
  // Whether a banner has loaded and not been destroyed, so the strip is to be drawn.
  bool BannerLoaded() const;

  // What the game asked of the SDK, in order, such as "Interstitial(unit).Show".
  std::vector<std::string> Calls() const;

 private:
  std::shared_ptr<AdsCore> core_;
  RewardBasedVideoAd rewardBasedVideo_;
  AdWorker worker_;  // last, so its thread is joined before the rest goes
};

}  // namespace quindle
