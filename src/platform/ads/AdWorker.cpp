/*
 * Runs a job on a second thread in lockstep with the caller. RunUntil leaves a time in request_
 * and sleeps until Loop sets done_; one condition variable serves both directions, and the
 * predicates tell the wake-ups apart.
 */
#include "platform/ads/AdWorker.h"

#include <utility>

namespace quindle {

AdWorker::AdWorker(Job job) : job_(std::move(job)), thread_([this] { Loop(); }) {}

AdWorker::~AdWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void AdWorker::RunUntil(std::int64_t nowMicros) {
  std::unique_lock lock(mutex_);
  request_ = nowMicros;
  // A true left over from the previous call would end the wait before this job has run.
  done_ = false;
  changed_.notify_all();
  changed_.wait(lock, [this] { return done_; });
  if (auto error = std::exchange(error_, nullptr)) {
    std::rethrow_exception(error);
  }
}

void AdWorker::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || request_.has_value(); });
    if (stopping_) {
      return;
    }
    const std::int64_t now = *std::exchange(request_, std::nullopt);
    lock.unlock();
    std::exception_ptr error;
    try {
      job_(now);
    } catch (...) {
      // An exception leaving a thread's function would end the program, so RunUntil gets it
      // through error_.
      error = std::current_exception();
    }
    lock.lock();
    error_ = error;
    done_ = true;
    changed_.notify_all();
  }
}

}  // namespace quindle
