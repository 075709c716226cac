#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace quindle {

struct FrameTime;

// What a suspended sequence is waiting for. Every wait ends at the earliest in the next frame.
struct SequenceWait {
  std::uint64_t sinceFrame = 0;  // the frame in which the wait began
  std::int64_t untilMicros = 0;  // game time that must be reached
  // A condition that must answer true, when set; it lives in the sequence's own frame.
  bool (*check)(const void*) = nullptr;
  const void* context = nullptr;
};

// A timed sequence: a C++20 coroutine owned by the script that starts it. Steps between
// `co_await`s run on the main thread inside the frame loop.
class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    SequenceWait wait;
    std::exception_ptr error;
    const FrameTime* time = nullptr;  // set by the runner before the first step

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle handle) : handle_(handle) {}
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) {
      handle_.destroy();
    }
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
std::uint64_t CurrentFrame(const FrameTime* time);
std::int64_t CurrentMicros(const FrameTime* time);
}  // namespace detail

// co_await WaitSeconds(0.5f): resumes in the first frame at least that much game time later.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wait = SequenceWait{
        detail::CurrentFrame(p.time), detail::CurrentMicros(p.time) + SecondsToMicros(seconds), {}};
  }
  void await_resume() const noexcept {}
  static std::int64_t SecondsToMicros(float s);
};

// co_await NextFrame(): resumes in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wait = SequenceWait{detail::CurrentFrame(p.time), 0, {}};
  }
  void await_resume() const noexcept {}
};

// Awaitables own nothing: g++ 12 destroys temporaries of a co_await expression a second time
// when the sequence is stopped while suspended there, so a temporary with a destructor inside a
// co_await expression is unsafe. Conditions therefore live in named locals of the sequence:
//
//   std::function<bool()> loaded = [load] { return load->IsDone(); };
//   co_await WaitUntil{loaded};
//
// resumes in the first later frame in which the condition answers true.
struct WaitUntil {
  const std::function<bool()>& condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wait = SequenceWait{
        detail::CurrentFrame(p.time), 0,
        [](const void* c) { return (*static_cast<const std::function<bool()>*>(c))(); },
        &condition};
  }
  void await_resume() const noexcept {}
};

// co_await WaitUntilDone{operation}: resumes in the first later frame in which
// operation.IsDone() answers true (a background scene load, say). The operation must outlive
// the wait; keep it in a named local.
template <class Operation>
struct WaitUntilDone {
  const Operation& operation;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wait = SequenceWait{detail::CurrentFrame(p.time), 0,
                          [](const void* o) { return static_cast<const Operation*>(o)->IsDone(); },
                          &operation};
  }
  void await_resume() const noexcept {}
};

}  // namespace quindle
