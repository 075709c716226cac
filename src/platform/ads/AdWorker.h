#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace quindle {

// The SDK's background thread. Each frame the main thread hands it the game time and waits
// while it does its work, so what it produces lands in a known frame.
class AdWorker {
 public:
  using Job = std::function<void(std::int64_t nowMicros)>;

  explicit AdWorker(Job job);
  AdWorker(const AdWorker&) = delete;
  AdWorker& operator=(const AdWorker&) = delete;
  ~AdWorker() = default;  // the thread is stopped and joined first: it is the last member

  // Runs the job for nowMicros on the worker thread and returns when it has finished. An
  // exception thrown by the job is rethrown here.
  void RunUntil(std::int64_t nowMicros);

 private:
  void Loop(const std::stop_token& stop);

  Job job_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::optional<std::int64_t> request_;
  bool done_ = false;
  std::exception_ptr error_;
  std::jthread thread_;
};

}  // namespace quindle
