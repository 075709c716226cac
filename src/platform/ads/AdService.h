#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/MainThreadDispatcher.h"
#include "platform/ads/AdMode.h"
#include "platform/ads/AdsSdk.h"

namespace quindle {

class Engine;

// The advertising SDK as a facility of one engine: the SDK and the dispatcher that brings its
// events to the main thread, stepped once a frame before the scripts run, so that every SDK
// event reaches the game inside the frame loop.
class AdService {
 public:
  explicit AdService(AdMode mode);
  AdService(const AdService&) = delete;
  AdService& operator=(const AdService&) = delete;

  AdsSdk& Sdk() { return sdk_; }

  // Lets the SDK reach game time nowMicros, then delivers the events it produced.
  void Step(std::int64_t nowMicros);

  // Makes an ad service for the engine, provides its SDK through the engine's services and
  // steps it every frame. Call on the main thread; throws std::logic_error when the engine has
  // an ads SDK already.
  static AdsSdk& Install(Engine& engine, AdMode mode);

  // The full-screen ad covering the game: "interstitial", "rewarded", or nothing (also when the
  // engine has no ads SDK).
  static std::optional<std::string_view> ShowingAdName(Engine& engine);

 private:
  MainThreadDispatcher dispatcher_;
  AdsSdk sdk_;  // after the dispatcher, which it must not outlive
};

}  // namespace quindle
