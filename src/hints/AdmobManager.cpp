#include "hints/AdmobManager.h"

#include <stdexcept>
#include <utility>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/ads/AdsSdk.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

namespace {

template <class Callback>
void RequireCallback(const Callback& callback, const char* operation) {
  if (!callback) {
    throw std::invalid_argument(std::string(operation) + " needs a callback");
  }
}

// Calls the pending callback, if any, after clearing it, so that it runs at most once even
// when it fails or asks for another showing.
template <class Callback, class... Args>
void InvokePending(Callback& pending, Args... args) {
  if (pending) {
    std::exchange(pending, nullptr)(args...);
  }
}

template <class Ad>
void DestroyIfPresent(std::optional<Ad>& ad) {
  if (ad) {
    ad->Destroy();
    ad.reset();
  }
}

}  // namespace

void AdmobManager::OnCreated() {
  SceneSingleton::OnCreated();
  Sdk().InitializeMediationAdapter();
  loadBanner = true;
  loadInterstitial = true;
  loadReward = true;
  elapsedTime = 0;
}

void AdmobManager::OnFirstRun() {
  AdsSdk& sdk = Sdk();
  sdk.SetPauseWhileFullScreenAd(true);
  sdk.Initialize(PlatformId(androidAppId, iosAppId));
  rewardBasedVideo = &sdk.RewardBasedVideo();
  rewardBasedVideo->OnAdOpening(Handler(&AdmobManager::HandleRewardBasedVideoOpening));
  rewardBasedVideo->OnAdRewarded(Handler(&AdmobManager::HandleRewardBasedVideoRewarded));
  rewardBasedVideo->OnAdClosed(Handler(&AdmobManager::HandleRewardBasedVideoClosed));
  rewardBasedVideo->OnAdFailedToLoad(Handler(&AdmobManager::HandleRewardBasedVideoFailedToLoad));
  RequestBanner();
  RequestInterstitial();
  RequestRewardBasedVideo();
}

void AdmobManager::OnEveryFrame() {
  if (loadBanner && loadInterstitial && loadReward) {
    return;
  }
  elapsedTime += GetEngine().Time().DeltaSeconds();
  if (elapsedTime < RetryPeriod) {
    return;
  }
  Retry();
}

// Started by any one failure, a retry looks at all three units.
void AdmobManager::Retry() {
  if (!bannerView || !loadBanner) {
    loadBanner = true;
    RequestBanner();
  }
  if (!interstitial || !loadInterstitial) {
    loadInterstitial = true;
    RequestInterstitial();
  }
  if (!RewardedVideoLoaded() || !loadReward) {
    loadReward = true;
    RequestRewardBasedVideo();
  }
  elapsedTime = 0;
}

void AdmobManager::OnDestroyed() {
  // The shared rewarded video belongs to the SDK and stays.
  DestroyIfPresent(bannerView);
  DestroyIfPresent(interstitial);
}

void AdmobManager::ShowInterstitial(OnCompleteInterstitial callback) {
  RequireCallback(callback, "ShowInterstitial");
  if (!interstitial || !interstitial->IsLoaded()) {
    callback();
    return;
  }
  onCompleteInterstitial = std::move(callback);
  interstitial->Show();
}

void AdmobManager::ShowRewardBasedVideo(OnCompleteReward callback) {
  RequireCallback(callback, "ShowRewardBasedVideo");
  if (!RewardedVideoLoaded()) {
    callback(false);
    return;
  }
  onCompleteReward = std::move(callback);
  rewardOpened = false;
  rewardBasedVideo->Show();
}

AdsSdk& AdmobManager::Sdk() const {
  return GetEngine().Services().Get<AdsSdk>();
}

const std::string& AdmobManager::PlatformId(const std::string& android,
                                            const std::string& ios) const {
  return ForPlatform(GetEngine().Services().Get<Device>().Platform(), android, ios);
}

template <class Args>
AdHandler<Args> AdmobManager::Handler(void (AdmobManager::*method)(const AdSender&, const Args&)) {
  // The rewarded video's subscriptions are never removed and it outlives this manager.
  return [self = Ref<AdmobManager>(this), method](const AdSender& sender, const Args& args) {
    if (AdmobManager* manager = self.TryGet()) {
      (manager->*method)(sender, args);
    }
  };
}

bool AdmobManager::RewardedVideoLoaded() const {
  return rewardBasedVideo != nullptr && rewardBasedVideo->IsLoaded();
}

void AdmobManager::RequestBanner() {
  const std::string& unitId = PlatformId(androidBannerUnitId, iosBannerUnitId);
  if (unitId.empty()) {
    return;
  }
  DestroyIfPresent(bannerView);
  bannerView = Sdk().CreateBanner(unitId, AdSize::SmartBanner, AdPosition::Bottom);
  bannerView->OnAdFailedToLoad(Handler(&AdmobManager::HandleAdFailedToLoad));
  bannerView->Load(CreateAdRequest());
}

void AdmobManager::RequestInterstitial() {
  const std::string& unitId = PlatformId(androidInterstitialUnitId, iosInterstitialUnitId);
  if (unitId.empty()) {
    return;
  }
  DestroyIfPresent(interstitial);
  interstitial = Sdk().CreateInterstitial(unitId);
  interstitial->OnAdOpening(Handler(&AdmobManager::HandleInterstitialOpening));
  interstitial->OnAdClosed(Handler(&AdmobManager::HandleInterstitialClosed));
  interstitial->OnAdFailedToLoad(Handler(&AdmobManager::HandleInterstitialFailedToLoad));
  interstitial->Load(CreateAdRequest());
}

void AdmobManager::RequestRewardBasedVideo() {
  const std::string& unitId = PlatformId(androidRewardUnitId, iosRewardUnitId);
  if (unitId.empty()) {
    return;
  }
  rewardBasedVideo->Load(CreateAdRequest(), unitId);
}

AdRequest AdmobManager::CreateAdRequest() {
  return Sdk().BuildEmptyRequest();
}

void AdmobManager::HandleAdFailedToLoad(const AdSender& /*sender*/,
                                        const AdFailedToLoadEventArgs& /*args*/) {
  loadBanner = false;
}

void AdmobManager::HandleInterstitialOpening(const AdSender& /*sender*/,
                                             const AdEventArgs& /*args*/) {
  InvokePending(onCompleteInterstitial);
}

void AdmobManager::HandleInterstitialClosed(const AdSender& /*sender*/,
                                            const AdEventArgs& /*args*/) {
  // An interstitial that failed to show closes without opening; the caller still goes on.
  InvokePending(onCompleteInterstitial);
  RequestInterstitial();
}

void AdmobManager::HandleInterstitialFailedToLoad(const AdSender& /*sender*/,
                                                  const AdFailedToLoadEventArgs& /*args*/) {
  loadInterstitial = false;
  InvokePending(onCompleteInterstitial);
}

void AdmobManager::HandleRewardBasedVideoOpening(const AdSender& /*sender*/,
                                                 const AdEventArgs& /*args*/) {
  rewardOpened = true;
}

void AdmobManager::HandleRewardBasedVideoRewarded(const AdSender& /*sender*/,
                                                  const Reward& /*args*/) {
  InvokePending(onCompleteReward, true);
}

void AdmobManager::HandleRewardBasedVideoClosed(const AdSender& /*sender*/,
                                                const AdEventArgs& /*args*/) {
  // A video that closes without having opened failed to show: the caller hears false, as for a
  // video that is not loaded. One the player closed before its reward answers nothing; the
  // callback waits for the next reward or failed load, or is replaced by the next showing.
  if (!rewardOpened) {
    InvokePending(onCompleteReward, false);
  }
  RequestRewardBasedVideo();
}

void AdmobManager::HandleRewardBasedVideoFailedToLoad(const AdSender& /*sender*/,
                                                      const AdFailedToLoadEventArgs& /*args*/) {
  loadReward = false;
  InvokePending(onCompleteReward, false);
}

void AdmobManager::Reflect(SceneType<AdmobManager>& t) {
  t.Field("iosAppId", &AdmobManager::iosAppId);
  t.Field("androidAppId", &AdmobManager::androidAppId);
  t.Field("iosBannerUnitId", &AdmobManager::iosBannerUnitId);
  t.Field("androidBannerUnitId", &AdmobManager::androidBannerUnitId);
  t.Field("iosInterstitialUnitId", &AdmobManager::iosInterstitialUnitId);
  t.Field("androidInterstitialUnitId", &AdmobManager::androidInterstitialUnitId);
  t.Field("iosRewardUnitId", &AdmobManager::iosRewardUnitId);
  t.Field("androidRewardUnitId", &AdmobManager::androidRewardUnitId);
}

QUINDLE_SCRIPT(AdmobManager, Script);

}  // namespace quindle
