#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardBasedVideoAd.h"
#include "state/SceneSingleton.h"

namespace quindle {

class AdsSdk;
template <class T>
class SceneType;

// The game's one gateway to advertising: owns the banner, the interstitial and the SDK's shared
// rewarded video, requests all three at start-up, reloads the full-screen ads after each showing
// and retries failed loads every RetryPeriod seconds of frame time. Kept across scene loads.
class AdmobManager : public SceneSingleton<AdmobManager> {
 public:
  // The interstitial step is over and the caller may go on.
  using OnCompleteInterstitial = std::function<void()>;
  // True when the player earned the reward; false when no video could be shown.
  using OnCompleteReward = std::function<void(bool rewarded)>;

  static constexpr float RetryPeriod = 5.0f;

  static void Reflect(SceneType<AdmobManager>& t);

  // Authored per platform; an empty unit id switches its unit off.
  std::string iosAppId;
  std::string androidAppId;
  std::string iosBannerUnitId;
  std::string androidBannerUnitId;
  std::string iosInterstitialUnitId;
  std::string androidInterstitialUnitId;
  std::string iosRewardUnitId;
  std::string androidRewardUnitId;

  // Shows the interstitial if one is loaded and calls back when it opens (or, if it cannot be
  // shown, when it closes); otherwise calls back at once. Throws std::invalid_argument for an
  // empty callback.
  void ShowInterstitial(OnCompleteInterstitial callback);
  // Shows the rewarded video if one is loaded and calls back with true on the reward, or false
  // on a failed load or when it closes without opening (it failed to show); otherwise calls
  // back with false at once. Throws std::invalid_argument for
  // an empty callback.
  void ShowRewardBasedVideo(OnCompleteReward callback);

  // Frame time gathered towards the next retry; 0 while no failed load waits for one.
  float ElapsedTime() const { return elapsedTime; }

 protected:
  void OnCreated() override;
  void OnFirstRun() override;
  void OnEveryFrame() override;
  void OnDestroyed() override;

 private:
  AdsSdk& Sdk() const;
  // The running platform's member of an Android/iOS pair of ids.
  const std::string& PlatformId(const std::string& android, const std::string& ios) const;
  // A handler that reaches this manager only while it exists.
  template <class Args>
  AdHandler<Args> Handler(void (AdmobManager::*method)(const AdSender&, const Args&));
  bool RewardedVideoLoaded() const;

  void RequestBanner();
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  AdRequest CreateAdRequest();
  void Retry();

  void HandleAdFailedToLoad(const AdSender& sender, const AdFailedToLoadEventArgs& args);
  void HandleInterstitialOpening(const AdSender& sender, const AdEventArgs& args);
  void HandleInterstitialClosed(const AdSender& sender, const AdEventArgs& args);
  void HandleInterstitialFailedToLoad(const AdSender& sender, const AdFailedToLoadEventArgs& args);
  void HandleRewardBasedVideoOpening(const AdSender& sender, const AdEventArgs& args);
  void HandleRewardBasedVideoRewarded(const AdSender& sender, const Reward& args);
  void HandleRewardBasedVideoClosed(const AdSender& sender, const AdEventArgs& args);
  void HandleRewardBasedVideoFailedToLoad(const AdSender& sender,
                                          const AdFailedToLoadEventArgs& args);

  OnCompleteInterstitial onCompleteInterstitial;
  OnCompleteReward onCompleteReward;
  std::optional<BannerView> bannerView;
  std::optional<InterstitialAd> interstitial;
  RewardBasedVideoAd* rewardBasedVideo = nullptr;  // owned by the SDK
  float elapsedTime = 0;
  bool loadBanner = true;
  bool loadInterstitial = true;
  bool loadReward = true;
  // Whether the rewarded video asked for last opened: one that closes unopened failed to show.
  bool rewardOpened = false;
};

}  // namespace quindle
