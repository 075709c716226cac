/*
 * Ties the ad state, the game-facing ad objects and the worker thread together. Most calls go
 * straight to the core, which does its own locking, and what the game asks is also recorded there
 * as text. Advance drives everything: it sets the core's clock and, if something is due, has the
 * worker produce it before returning.
 */
#include "platform/ads/AdsSdk.h"

#include <utility>

namespace quindle {

// The core comes first because the video and the worker both use it. The job shares ownership of
// the core and ignores its time argument, since AdvanceTo has stored the time already.
AdsSdk::AdsSdk(AdMode mode, MainThreadDispatcher& dispatcher)
    : core_(std::make_shared<AdsCore>(mode, dispatcher)),
      rewardBasedVideo_(core_, core_->AddUnit(AdFormat::RewardBasedVideo, "")),
      worker_([core = core_](std::int64_t) { core->ProduceDue(); }) {}

AdMode AdsSdk::Mode() const {
  return core_->Mode();
}

void AdsSdk::SetMode(AdMode mode) {
  core_->SetMode(mode);
}

void AdsSdk::SetPauseWhileFullScreenAd(bool pause) {
  core_->Record(std::string("SetPauseWhileFullScreenAd(") + (pause ? "true" : "false") + ")");
}

void AdsSdk::Initialize(const std::string& appId) {
  core_->Record("Initialize(" + appId + ")");
}

void AdsSdk::InitializeMediationAdapter() {
  core_->Record("InitializeMediationAdapter()");
}

AdRequest AdsSdk::BuildEmptyRequest() {
  core_->Record("BuildEmptyRequest()");
  return AdRequest{};
}

BannerView AdsSdk::CreateBanner(std::string unitId, AdSize size, AdPosition position) {
  // Size and position go into the record only; the unit itself keeps just its format and id. The
  // record is made before unitId is moved away.
  core_->Record("CreateBanner(" + unitId + ", " + std::string(ToString(size)) + ", " +
                std::string(ToString(position)) + ")");
  return BannerView(core_, core_->AddUnit(AdFormat::Banner, std::move(unitId)));
}

InterstitialAd AdsSdk::CreateInterstitial(std::string unitId) {
  core_->Record("CreateInterstitial(" + unitId + ")");
  return InterstitialAd(core_, core_->AddUnit(AdFormat::Interstitial, std::move(unitId)));
}

RewardBasedVideoAd& AdsSdk::RewardBasedVideo() {
  return rewardBasedVideo_;
}

void AdsSdk::Advance(std::int64_t nowMicros) {
  // The worker is woken only when it has something to produce: most frames have no ad event
  // due, and a wake-up and the wait for it cost more than the rest of a headless frame.
  if (core_->AdvanceTo(nowMicros)) {
    worker_.RunUntil(nowMicros);
  }
}

std::optional<FullScreenAdKind> AdsSdk::Showing() const {
  return core_->Showing();
}

double AdsSdk::SecondsRemaining() const {
  return core_->SecondsRemaining();
}

void AdsSdk::CloseShowingAd() {
  core_->CloseShowingAd();
}

bool AdsSdk::BannerLoaded() const {
  return core_->BannerLoaded();
}

std::vector<std::string> AdsSdk::Calls() const {
  return core_->Calls();
}

}  // namespace quindle
