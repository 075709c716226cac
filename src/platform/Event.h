#pragma once

#include <algorithm>
#include <vector>

#include "platform/Delegate.h"
#include "platform/DispatchGuard.h"

namespace quindle {

// An ordered list of handlers. Raising calls a snapshot of the list taken at the start, so
// handlers that subscribe or unsubscribe while it runs change only the next raise. A handler
// whose object has been destroyed is skipped; an exception escaping a handler is logged and
// ends that handler only.
template <class... Args>
class Event {
 public:
  using Handler = Delegate<Args...>;

  void Subscribe(const Handler& handler) { handlers_.push_back(handler); }
  template <class T>
  void Subscribe(T& target, void (T::*method)(Args...)) {
    Subscribe(Handler::Bind(target, method));
  }

  // Removes the most recent matching subscription; nothing happens when there is none.
  void Unsubscribe(const Handler& handler) {
    auto it = std::find(handlers_.rbegin(), handlers_.rend(), handler);
    if (it != handlers_.rend()) {
      handlers_.erase(std::next(it).base());
    }
  }
  template <class T>
  void Unsubscribe(T& target, void (T::*method)(Args...)) {
    Unsubscribe(Handler::Bind(target, method));
  }

  bool HasHandlers() const { return !handlers_.empty(); }
  std::size_t HandlerCount() const { return handlers_.size(); }

  void Raise(Args... args) const {
    const std::vector<Handler> snapshot = handlers_;
    for (const Handler& h : snapshot) {
      if (h.TargetAlive()) {
        GuardDispatch(h.Target(), "an event handler", [&] { h(args...); });
      }
    }
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace quindle
