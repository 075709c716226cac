#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quindle {

// Hands work from any thread to the main thread. Background facilities post their callbacks
// here; the frame loop drains them once a frame, so game code only ever runs on the main thread.
class MainThreadDispatcher {
 public:
  // Receives an exception that escaped a posted task; the rest of the batch still runs.
  using ErrorHandler = std::function<void(std::exception_ptr)>;

  // The constructing thread is the main thread. Without an error handler, the first exception of
  // a batch is rethrown from Drain once the whole batch has run.
  explicit MainThreadDispatcher(ErrorHandler onError = nullptr);

  MainThreadDispatcher(const MainThreadDispatcher&) = delete;
  MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

  // Safe from any thread.
  void Post(std::function<void()> task);

  // Runs, in order, everything posted before the call; work posted meanwhile waits for the next
  // Drain. Throws std::logic_error when called off the main thread.
  void Drain();

  bool OnMainThread() const;

 private:
  std::vector<std::function<void()>> TakePending();

  const std::thread::id mainThread_;
  ErrorHandler onError_;
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace quindle
