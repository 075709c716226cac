/*
 * Drives the coroutines that scripts start: Start runs the first step at once, and Step later
 * resumes those whose wait is over. Entries are shared, so a snapshot keeps one alive while a step
 * starts or stops others. Stopped and completed sequences both end in Finish, which frees the
 * coroutine.
 */
#include "platform/SequenceRunner.h"

#include <algorithm>

#include "platform/DispatchGuard.h"
#include "platform/Engine.h"
#include "platform/Script.h"

namespace quindle {

SequenceRunner::~SequenceRunner() {
  for (auto& e : entries_) {
    if (e->handle) {
      e->handle.destroy();
    }
  }
}

void SequenceRunner::Start(Script& owner, Sequence sequence) {
  if (!sequence.Valid()) {
    return;
  }
  auto entry = std::make_shared<Entry>();
  entry->handle = sequence.Release();
  // Waits read the clock through the promise, so it must be set before the first resume.
  entry->handle.promise().time = &engine_.Time();
  entry->owner = &owner;
  entry->ownerAddress = &owner;
  entries_.push_back(entry);
  Resume(entry);
}

void SequenceRunner::StopAll(const Script& owner) {
  // Copy first: finishing an entry edits the list.
  auto snapshot = entries_;
  for (auto& e : snapshot) {
    if (e->ownerAddress == &owner && !e->stopped) {
      e->stopped = true;
      // A coroutine must not be destroyed from inside its own step, so a running one is only
      // marked and Resume finishes it afterwards.
      if (!e->running) {
        Finish(e);
      }
    }
  }
}

std::size_t SequenceRunner::RunningCount(const Script& owner) const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](auto& e) {
    return e->ownerAddress == &owner && !e->stopped;
  }));
}

std::optional<std::int64_t> SequenceRunner::NextStepMicros() const {
  std::optional<std::int64_t> earliest;
  for (const auto& e : entries_) {
    if (e->stopped || !e->handle) {
      continue;
    }
    const SequenceWait& w = e->handle.promise().wait;
    // A condition may turn true at any time, so it counts as due at 0: waits until 500000 and
    // 800000 give 500000, but a condition beside them gives 0.
    const std::int64_t due = w.check != nullptr ? 0 : w.untilMicros;
    earliest = earliest ? std::min(*earliest, due) : due;
  }
  return earliest;
}

bool SequenceRunner::Ready(const Entry& e) const {
  const FrameTime& t = engine_.Time();
  const SequenceWait& w = e.handle.promise().wait;
  // A wait begun in frame 7 cannot end before frame 8, even with untilMicros at 0.
  if (t.frame <= w.sinceFrame || t.nowMicros < w.untilMicros) {
    return false;
  }
  return w.check == nullptr || w.check(w.context);
}

void SequenceRunner::Step() {
  auto snapshot = entries_;
  for (auto& e : snapshot) {
    if (e->stopped || e->running || !e->handle) {
      continue;
    }
    bool ready = false;
    GuardDispatch(e->owner.TryGet(), "a sequence's wait condition", [&] { ready = Ready(*e); });
    if (ready) {
      Resume(e);
    }
  }
}

void SequenceRunner::Resume(const std::shared_ptr<Entry>& e) {
  e->running = true;
  e->handle.resume();
  e->running = false;
  auto& promise = e->handle.promise();
  if (promise.error) {
    std::exception_ptr error = std::exchange(promise.error, nullptr);
    GuardDispatch(e->owner.TryGet(), "a sequence step", [&] { std::rethrow_exception(error); });
    e->stopped = true;
  }
  if (e->stopped || e->handle.done()) {
    Finish(e);
  }
}

// The argument must not be an element of entries_ itself, since the erase shifts or drops those;
// callers pass their own copy.
void SequenceRunner::Finish(const std::shared_ptr<Entry>& e) {
  e->stopped = true;
  if (e->handle) {
    e->handle.destroy();
    e->handle = {};
  }
  std::erase(entries_, e);
}

}  // namespace quindle
