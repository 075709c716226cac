/*
 * Keeps an undo list of environment changes: each change first records the variable's earlier
 * state, and the destructor replays the records backwards. The environment belongs to the whole
 * process, so a ScopedEnv should be set up before the code that reads it runs and must outlive
 * that code.
 */
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quindle::testing {

// Sets or clears environment variables for one test and puts back what was there before.
class ScopedEnv {
 public:
  ScopedEnv() = default;
  ~ScopedEnv() {
    // Newest first, so a name changed twice ends at its oldest value: unset, then "a", then "b" is
    // put back to "a" and then unset.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      Apply(it->first, it->second);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

  ScopedEnv& Set(const std::string& name, const std::string& value) { return Change(name, value); }
  ScopedEnv& Unset(const std::string& name) { return Change(name, std::nullopt); }

 private:
  ScopedEnv& Change(const std::string& name, const std::optional<std::string>& value) {
    const char* old = getenv(name.c_str());
    // The value is copied before Apply, since changing the variable can invalidate the pointer
    // from getenv.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    Apply(name, value);
    return *this;
  }
  static void Apply(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }

  // An empty optional means the variable was not set, which differs from being set to an empty
  // string.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace quindle::testing
