/*
 * Queues tasks from any thread under a mutex and runs them in batches on the thread that built the
 * dispatcher.
 */
#include "platform/MainThreadDispatcher.h"

#include <stdexcept>
#include <utility>

namespace quindle {

MainThreadDispatcher::MainThreadDispatcher(ErrorHandler onError)
    : mainThread_(std::this_thread::get_id()), onError_(std::move(onError)) {}

void MainThreadDispatcher::Post(std::function<void()> task) {
  if (!task) {
    throw std::invalid_argument("MainThreadDispatcher::Post: empty task");
  }
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(task));
}

void MainThreadDispatcher::Drain() {
  if (!OnMainThread()) {
    throw std::logic_error("MainThreadDispatcher::Drain called off the main thread");
  }
  std::exception_ptr firstError;
  // The batch is taken out first, so tasks run without the lock held and may call Post themselves.
  for (auto& task : TakePending()) {
    try {
      task();
    } catch (...) {
      if (onError_) {
        onError_(std::current_exception());
      } else if (!firstError) {
        // Without a handler, exceptions after the first in a batch are dropped.
        firstError = std::current_exception();
      }
    }
  }
  if (firstError) {
    std::rethrow_exception(firstError);
  }
}

bool MainThreadDispatcher::OnMainThread() const {
  return std::this_thread::get_id() == mainThread_;
}

std::vector<std::function<void()>> MainThreadDispatcher::TakePending() {
  std::lock_guard lock(mutex_);
  // Swapping in an empty vector keeps the lock brief, however long the tasks run.
  return std::exchange(pending_, {});
}

}  // namespace quindle
