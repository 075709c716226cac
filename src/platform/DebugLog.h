#pragma once

#include <iosfwd>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace quindle {

enum class LogLevel { Info, Warning, Error };

// The engine's debug log. Lines are kept for tests and for the driver's `log` command, and can
// be echoed to a stream (standard error in the executables).
class DebugLog {
 public:
  void Write(LogLevel level, std::string_view message);
  void Info(std::string_view message) { Write(LogLevel::Info, message); }
  void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  void Error(std::string_view message) { Write(LogLevel::Error, message); }

  void SetEcho(std::ostream* out);

  // Every line written so far, each prefixed with its level ("[error] ...").
  std::vector<std::string> Lines() const;
  // The lines written since the previous call.
  std::vector<std::string> TakeNew();
  // How many lines contain the text.
  std::size_t Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }

 private:
  mutable std::mutex mutex_;  // scene files are prepared on a loader thread
  std::vector<std::string> lines_;
  std::size_t taken_ = 0;
  std::ostream* echo_ = nullptr;
};

}  // namespace quindle
