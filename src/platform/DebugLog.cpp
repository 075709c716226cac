/*
 * Collects prefixed lines under one mutex, so that threads can write and read the log together.
 * Lines are only ever appended, which keeps the taken_ index valid.
 */
#include "platform/DebugLog.h"

#include <ostream>

namespace quindle {

namespace {
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "[info] ";
    case LogLevel::Warning:
      return "[warning] ";
    case LogLevel::Error:
      return "[error] ";
  }
  return "";
}
}  // namespace

void DebugLog::Write(LogLevel level, std::string_view message) {
  std::string line = Prefix(level);
  line += message;
  // Held over both the echo and the append, so echoed lines come in the stored order.
  std::lock_guard lock(mutex_);
  if (echo_ != nullptr) {
    *echo_ << line << '\n' << std::flush;
  }
  lines_.push_back(std::move(line));
}

void DebugLog::SetEcho(std::ostream* out) {
  std::lock_guard lock(mutex_);
  echo_ = out;
}

std::vector<std::string> DebugLog::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> DebugLog::TakeNew() {
  std::lock_guard lock(mutex_);
  // With five lines and taken_ at 3, this copies the last two and moves taken_ to 5.
  std::vector<std::string> out(lines_.begin() + static_cast<std::ptrdiff_t>(taken_), lines_.end());
  taken_ = lines_.size();
  return out;
}

std::size_t DebugLog::Count(std::string_view text) const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const auto& l : lines_) {
    // A line counts once, however often it holds the text.
    if (l.find(text) != std::string::npos) {
      ++n;
    }
  }
  return n;
}

}  // namespace quindle
