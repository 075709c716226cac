#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/MainThreadDispatcher.h"
#include "platform/ads/AdEvent.h"
#include "platform/ads/AdHandlerList.h"
#include "platform/ads/AdMode.h"
#include "platform/ads/AdSchedule.h"
#include "platform/ads/FullScreenAdKind.h"

namespace quindle {

using AdUnitKey = std::uint64_t;

// The SDK's state: its ad objects, what they are waiting for, and the ad on screen. Game calls
// arrive on the main thread; ProduceUntil runs on the worker, turns what is due into events and
// posts them to the dispatcher. Posted events hold only a weak reference and the object's key,
// so an event for an object or an SDK that has gone meanwhile is dropped.
class AdsCore : public std::enable_shared_from_this<AdsCore> {
 public:
  AdsCore(AdMode mode, MainThreadDispatcher& dispatcher);
  AdsCore(const AdsCore&) = delete;
  AdsCore& operator=(const AdsCore&) = delete;

  AdMode Mode() const;
  // How the ads behave from now on; loads and showings already under way keep theirs only when
  // they have been decided already.
  void SetMode(AdMode mode);
  void Record(std::string call);
  std::vector<std::string> Calls() const;

  AdUnitKey AddUnit(AdFormat format, std::string unitId);
  // Forgets the object; its pending work and undelivered events come to nothing.
  void RemoveUnit(AdUnitKey key);

  // The operations on one object throw std::logic_error once it has been removed.
  void Load(AdUnitKey key, std::optional<std::string> newUnitId);
  bool IsLoaded(AdUnitKey key) const;
  void Show(AdUnitKey key);
  SubscriptionId Subscribe(AdUnitKey key, AdEventKind kind, AdHandlerList::Handler handler);
  void Unsubscribe(AdUnitKey key, SubscriptionId id);

  std::optional<FullScreenAdKind> Showing() const;
  double SecondsRemaining() const;
  void CloseShowingAd();
  bool BannerLoaded() const;

  // Main thread: makes nowMicros the game time and answers whether an event is due by then,
  // for the worker to produce. Throws std::invalid_argument if the time goes back.
  bool AdvanceTo(std::int64_t nowMicros);
  // Worker thread: posts every event due by the game time.
  void ProduceDue();

 private:
  struct Unit {
    AdFormat format;
    std::string unitId;
    bool loaded = false;
    std::uint64_t loadTicket = 0;  // tells the current load from superseded ones
    AdHandlerList handlers{};
  };

  struct ShowingAd {
    AdUnitKey unit;
    FullScreenAdKind kind;
    std::int64_t endsAtMicros;
    std::uint64_t ticket;  // tells this showing from one closed early
  };

  // The helpers below expect mutex_ to be held.
  Unit& Get(AdUnitKey key);
  const Unit& Get(AdUnitKey key) const;
  void RecordCall(const Unit& unit, std::string_view operation);
  void StartShowing(AdUnitKey key, AdFormat format);
  void FinishLoad(AdUnitKey key, std::uint64_t ticket);
  void FinishShowing(std::uint64_t ticket);
  void RaiseAtOnce(AdUnitKey key, AdEventKind kind);
  void Post(AdUnitKey key, AdEvent event);

  // Main thread, from a posted event.
  void Deliver(AdUnitKey key, const AdEvent& event);
  bool Exists(AdUnitKey key) const;

  AdMode mode_;
  MainThreadDispatcher& dispatcher_;
  mutable std::mutex mutex_;
  std::int64_t nowMicros_ = 0;
  AdUnitKey nextKey_ = 1;
  std::map<AdUnitKey, Unit> units_;
  AdSchedule schedule_;
  std::optional<ShowingAd> showing_;
  std::uint64_t nextShowTicket_ = 1;
  std::vector<std::string> calls_;
};

}  // namespace quindle
