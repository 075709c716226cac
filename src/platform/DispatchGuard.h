#pragma once

#include <exception>
#include <string_view>

namespace quindle {

class Object;

// Writes an exception that escaped game code to the debug log, naming the object (its script
// type and node path) and what was running.
void ReportDispatchError(const Object* where, std::string_view what, const std::exception_ptr& e);

// The engine's dispatch boundary: runs `f`; an exception is reported and goes no further.
template <class F>
bool GuardDispatch(const Object* where, std::string_view what, F&& f) {
  try {
    f();
    return true;
  } catch (...) {
    ReportDispatchError(where, what, std::current_exception());
    return false;
  }
}

}  // namespace quindle
