#include "platform/ads/AdWorker.h"

#include <utility>

namespace quindle {

AdWorker::AdWorker(Job job)
    : job_(std::move(job)), thread_([this](const std::stop_token& stop) { Loop(stop); }) {}

void AdWorker::RunUntil(std::int64_t nowMicros) {
  std::unique_lock lock(mutex_);
  request_ = nowMicros;
  done_ = false;
  changed_.notify_all();
  changed_.wait(lock, [this] { return done_; });
  if (auto error = std::exchange(error_, nullptr)) {
    std::rethrow_exception(error);
  }
}

void AdWorker::Loop(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return request_.has_value(); })) {
    const std::int64_t now = *std::exchange(request_, std::nullopt);
    lock.unlock();
    std::exception_ptr error;
    try {
      job_(now);
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    error_ = error;
    done_ = true;
    changed_.notify_all();
  }
}

}  // namespace quindle
