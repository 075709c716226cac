#pragma once

#include <future>
#include <thread>
#include <utility>

namespace quindle {

// A function run on a thread of its own, as std::async(std::launch::async) runs it, but with the
// thread joined when its result is taken (or when the task is dropped) rather than left detached.
// In the browser a detached thread's worker goes back to the page's pool only at the main
// thread's next turn, so a main thread that starts and waits for more of them in one turn than
// the pool holds waits for ever; a joined one's worker is back at once.
template <class Result>
class JoinedTask {
 public:
  template <class Function, class... Args>
  explicit JoinedTask(Function&& function, Args&&... args) {
    std::packaged_task<Result()> task(
        [function = std::forward<Function>(function),
         ... args = std::forward<Args>(args)]() mutable { return function(args...); });
    result_ = task.get_future();
    thread_ = std::thread(std::move(task));
  }
  ~JoinedTask() { Join(); }
  JoinedTask(JoinedTask&&) noexcept = default;
  JoinedTask& operator=(JoinedTask&&) = delete;
  JoinedTask(const JoinedTask&) = delete;
  JoinedTask& operator=(const JoinedTask&) = delete;

  // Waits for the function; its result, or what it threw.
  Result Get() {
    Join();
    return result_.get();
  }

 private:
  void Join() {
    if (thread_.joinable()) {
      thread_.join();
    }
  }

  std::future<Result> result_;
  std::thread thread_;
};

}  // namespace quindle
