#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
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
  // Stops the thread and waits for it.
  ~AdWorker();

  // Runs the job for nowMicros on the worker thread and returns when it has finished. An
  // exception thrown by the job is rethrown here.
  void RunUntil(std::int64_t nowMicros);

 private:
  void Loop();

  Job job_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::int64_t> request_;
  bool done_ = false;
  std::exception_ptr error_;
  bool stopping_ = false;
  // A plain thread with a flag of its own (not std::jthread), so that the web build's C++
  // library, which has no stop tokens, builds it too. Last: it starts once the rest is made.
  std::thread thread_;
};

}  // namespace quindle
