/*
 * Ties the ads SDK to the engine's frame loop. Install shares one service between the engine's
 * services and a before-scripts hook, which passes the game time to Step; ShowingAdName finds the
 * same SDK again through the services.
 */
#include "platform/ads/AdService.h"

#include <memory>
#include <stdexcept>

#include "platform/DispatchGuard.h"
#include "platform/Engine.h"

namespace quindle {

namespace {

void ReportEventError(const std::exception_ptr& error) {
  ReportDispatchError(nullptr, "an ads SDK event", error);
}

}  // namespace

AdService::AdService(AdMode mode) : dispatcher_(ReportEventError), sdk_(mode, dispatcher_) {}

void AdService::Step(std::int64_t nowMicros) {
  // Advance returns once the due events are posted, so Drain hands them out in the same frame; the
  // other order would hold them back a frame.
  sdk_.Advance(nowMicros);
  dispatcher_.Drain();
}

AdsSdk& AdService::Install(Engine& engine, AdMode mode) {
  if (engine.Services().Find<AdsSdk>() != nullptr) {
    throw std::logic_error("this engine has an ads SDK already");
  }
  auto service = std::make_shared<AdService>(mode);
  // The engine's services hold the SDK as part of the service that owns it.
  engine.Services().Provide(std::shared_ptr<AdsSdk>(service, &service->sdk_));
  engine.AddBeforeScriptsHook([service, &engine] { service->Step(engine.Time().nowMicros); });
  return service->sdk_;
}

std::optional<std::string_view> AdService::ShowingAdName(Engine& engine) {
  const AdsSdk* sdk = engine.Services().Find<AdsSdk>();
  const auto showing = sdk == nullptr ? std::nullopt : sdk->Showing();
  if (!showing) {
    return std::nullopt;
  }
  return *showing == FullScreenAdKind::Rewarded ? "rewarded" : "interstitial";
}

}  // namespace quindle
