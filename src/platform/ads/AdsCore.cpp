/*
 * Turns calls on ad objects into timed steps and the steps into events. Load and Show put steps in
 * the schedule; AdvanceTo moves the clock, ProduceDue runs what has come due, and those steps post
 * events that Deliver later passes to the handlers. One mutex guards the shared state, and it is
 * released before a handler runs, so handlers may call back in.
 */
#include "platform/ads/AdsCore.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace quindle {

namespace {

constexpr std::int64_t kLoadMicros = 1'000'000;
constexpr std::int64_t kInterstitialMicros = 2'000'000;
constexpr std::int64_t kRewardedMicros = 3'000'000;
constexpr double kMicrosPerSecond = 1'000'000.0;

Reward SampleReward() {
  return Reward{"Reward", 1.0};
}

FullScreenAdKind FullScreenKindOf(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return FullScreenAdKind::Interstitial;
    case AdFormat::RewardBasedVideo:
      return FullScreenAdKind::Rewarded;
    case AdFormat::Banner:
      break;
  }
  throw std::logic_error("a banner is not a full-screen ad");
}

std::int64_t ShowingMicros(FullScreenAdKind kind) {
  return kind == FullScreenAdKind::Rewarded ? kRewardedMicros : kInterstitialMicros;
}

}  // namespace

AdsCore::AdsCore(AdMode mode, MainThreadDispatcher& dispatcher)
    : mode_(mode), dispatcher_(dispatcher) {}

void AdsCore::Record(std::string call) {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

std::vector<std::string> AdsCore::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

AdUnitKey AdsCore::AddUnit(AdFormat format, std::string unitId) {
  std::lock_guard lock(mutex_);
  // Keys are not reused, so a step left over from a removed object cannot reach a newer one.
  const AdUnitKey key = nextKey_++;
  units_.emplace(key, Unit{format, std::move(unitId)});
  return key;
}

void AdsCore::RemoveUnit(AdUnitKey key) {
  std::lock_guard lock(mutex_);
  const auto it = units_.find(key);
  if (it == units_.end()) {
    return;
  }
  RecordCall(it->second, "Destroy");
  // Left in place, the removed ad would keep Show from opening another until its time ran out. Its
  // scheduled steps stay queued and do nothing once they find the key or the showing gone.
  if (showing_ && showing_->unit == key) {
    showing_.reset();
  }
  units_.erase(it);
}

void AdsCore::Load(AdUnitKey key, std::optional<std::string> newUnitId) {
  std::lock_guard lock(mutex_);
  Unit& unit = Get(key);
  if (newUnitId) {
    unit.unitId = std::move(*newUnitId);
  }
  RecordCall(unit, "Load");
  // A new load supersedes one still under way: only the latest one reports.
  unit.loaded = false;
  // Loads asked at 0 and 400,000 us get tickets 1 and 2. The step at 1,000,000 carries 1, no
  // longer matches and does nothing; the one at 1,400,000 reports.
  const std::uint64_t ticket = ++unit.loadTicket;
  schedule_.At(nowMicros_ + kLoadMicros, [this, key, ticket] { FinishLoad(key, ticket); });
}

AdMode AdsCore::Mode() const {
  std::lock_guard lock(mutex_);
  return mode_;
}

void AdsCore::SetMode(AdMode mode) {
  std::lock_guard lock(mutex_);
  mode_ = mode;
}

bool AdsCore::IsLoaded(AdUnitKey key) const {
  std::lock_guard lock(mutex_);
  return Get(key).loaded;
}

void AdsCore::Show(AdUnitKey key) {
  std::lock_guard lock(mutex_);
  Unit& unit = Get(key);
  RecordCall(unit, "Show");
  // One full-screen ad at a time; an ad asked to show over another stays loaded.
  if (!unit.loaded || showing_) {
    return;
  }
  // The ad is used up in Fail mode too, where showing_ stays empty and so blocks no other ad.
  unit.loaded = false;
  if (mode_ == AdMode::Fail) {
    RaiseAtOnce(key, AdEventKind::Closed);
    return;
  }
  StartShowing(key, unit.format);
}

SubscriptionId AdsCore::Subscribe(AdUnitKey key, AdEventKind kind, AdHandlerList::Handler handler) {
  std::lock_guard lock(mutex_);
  return Get(key).handlers.Add(kind, std::move(handler));
}

void AdsCore::Unsubscribe(AdUnitKey key, SubscriptionId id) {
  std::lock_guard lock(mutex_);
  Get(key).handlers.Remove(id);
}

std::optional<FullScreenAdKind> AdsCore::Showing() const {
  std::lock_guard lock(mutex_);
  if (!showing_) {
    return std::nullopt;
  }
  return showing_->kind;
}

double AdsCore::SecondsRemaining() const {
  std::lock_guard lock(mutex_);
  if (!showing_) {
    return 0.0;
  }
  // The clock can pass the end before FinishShowing clears the ad, hence the floor. With the end
  // at 5,000,000 us, a clock of 3,500,000 gives 1.5 and one of 5,016,000 gives 0.
  return static_cast<double>(std::max<std::int64_t>(0, showing_->endsAtMicros - nowMicros_)) /
         kMicrosPerSecond;
}

void AdsCore::CloseShowingAd() {
  std::lock_guard lock(mutex_);
  if (!showing_) {
    return;
  }
  // Emptying showing_ also disarms the FinishShowing step still in the schedule, so an ad closed
  // early is not rewarded or closed a second time.
  const AdUnitKey key = std::exchange(showing_, std::nullopt)->unit;
  RaiseAtOnce(key, AdEventKind::Closed);
}

bool AdsCore::BannerLoaded() const {
  std::lock_guard lock(mutex_);
  return std::any_of(units_.begin(), units_.end(), [](const auto& entry) {
    return entry.second.format == AdFormat::Banner && entry.second.loaded;
  });
}

bool AdsCore::AdvanceTo(std::int64_t nowMicros) {
  std::lock_guard lock(mutex_);
  // The same time twice is accepted; only a step back throws, and it leaves the clock as it was.
  if (nowMicros < nowMicros_) {
    throw std::invalid_argument("ads SDK: game time went back from " + std::to_string(nowMicros_) +
                                " to " + std::to_string(nowMicros) + " us");
  }
  nowMicros_ = nowMicros;
  return schedule_.AnyDue(nowMicros);
}

void AdsCore::ProduceDue() {
  std::lock_guard lock(mutex_);
  // Steps run with mutex_ held, so they must use the helpers that do not lock: std::mutex cannot
  // be taken twice by one thread.
  schedule_.RunDue(nowMicros_);
}

AdsCore::Unit& AdsCore::Get(AdUnitKey key) {
  // The cast is sound because this overload is only called on a core that is not const.
  return const_cast<Unit&>(std::as_const(*this).Get(key));
}

const AdsCore::Unit& AdsCore::Get(AdUnitKey key) const {
  const auto it = units_.find(key);
  if (it == units_.end()) {
    throw std::logic_error("ad object used after it was destroyed");
  }
  return it->second;
}

void AdsCore::RecordCall(const Unit& unit, std::string_view operation) {
  calls_.push_back(std::string(ToString(unit.format)) + "(" + unit.unitId + ")." +
                   std::string(operation));
}

void AdsCore::StartShowing(AdUnitKey key, AdFormat format) {
  const FullScreenAdKind kind = FullScreenKindOf(format);
  const std::uint64_t ticket = nextShowTicket_++;
  showing_ = ShowingAd{key, kind, nowMicros_ + ShowingMicros(kind), ticket};
  RaiseAtOnce(key, AdEventKind::Opening);
  schedule_.At(showing_->endsAtMicros, [this, ticket] { FinishShowing(ticket); });
}

void AdsCore::FinishLoad(AdUnitKey key, std::uint64_t ticket) {
  const auto it = units_.find(key);
  if (it == units_.end() || it->second.loadTicket != ticket) {
    return;
  }
  // The mode is read when the load ends, not when it was asked, so a SetMode in between decides
  // the outcome.
  if (mode_ == AdMode::NoFill) {
    Post(key, {AdEventKind::FailedToLoad, AdFailedToLoadEventArgs{"No fill"}});
    return;
  }
  it->second.loaded = true;
  Post(key, {AdEventKind::Loaded, AdEventArgs{}});
}

void AdsCore::FinishShowing(std::uint64_t ticket) {
  // A rewarded ad shown at 0 holds ticket 1 and ends at 3,000,000 us. If it is closed early and an
  // interstitial opens at 1,500,000 with ticket 2, the step at 3,000,000 leaves that one alone.
  if (!showing_ || showing_->ticket != ticket) {
    return;
  }
  const ShowingAd ended = *std::exchange(showing_, std::nullopt);
  // Rewarded is posted ahead of Closed, and showing_ is already empty, so a handler for either can
  // show the next loaded ad.
  if (ended.kind == FullScreenAdKind::Rewarded) {
    Post(ended.unit, {AdEventKind::Rewarded, SampleReward()});
  }
  Post(ended.unit, {AdEventKind::Closed, AdEventArgs{}});
}

void AdsCore::RaiseAtOnce(AdUnitKey key, AdEventKind kind) {
  // Events leave from the worker only, so "at once" means the next time it runs.
  schedule_.At(nowMicros_, [this, key, kind] { Post(key, {kind, AdEventArgs{}}); });
}

void AdsCore::Post(AdUnitKey key, AdEvent event) {
  // weak_from_this gives an empty pointer unless a shared_ptr owns the core, and the event would
  // then be dropped.
  dispatcher_.Post([weak = weak_from_this(), key, event = std::move(event)] {
    if (const auto core = weak.lock()) {
      core->Deliver(key, event);
    }
  });
}

void AdsCore::Deliver(AdUnitKey key, const AdEvent& event) {
  std::vector<AdHandlerList::Handler> handlers;
  AdSender sender{};
  {
    std::lock_guard lock(mutex_);
    const auto it = units_.find(key);
    if (it == units_.end()) {
      return;
    }
    // The handlers and the sender are copied under the lock, so who hears this event is settled
    // before the first handler runs, and the sender outlasts the object.
    handlers = it->second.handlers.Snapshot(event.kind);
    sender = AdSender{it->second.format, it->second.unitId};
  }
  for (const auto& handler : handlers) {
    // A handler may destroy the object; the ones after it then hear nothing more.
    if (!Exists(key)) {
      return;
    }
    handler(sender, event.payload);
  }
}

bool AdsCore::Exists(AdUnitKey key) const {
  // Takes the mutex itself, so Deliver calls it between handlers with the lock released.
  std::lock_guard lock(mutex_);
  return units_.contains(key);
}

}  // namespace quindle
