#pragma once

#include <string>
#include <vector>

#include "platform/Audio.h"

namespace quindle {

// The audio back-end of tests and headless runs: plays nothing and lists what it was asked.
class RecordingAudio final : public Audio {
 public:
  struct Entry {
    std::string op;    // "played", "stopped", "muted" or "unmuted"
    std::string name;  // empty for muted and unmuted
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  void Play(std::string_view name) override { Record("played", name); }
  void StopAll(std::string_view name) override { Record("stopped", name); }
  void SetMuted(bool muted) override {
    muted_ = muted;
    Record(muted ? "muted" : "unmuted", "");
  }
  bool Muted() const override { return muted_; }

  const std::vector<Entry>& Entries() const { return entries_; }
  // What was asked since the previous call.
  std::vector<Entry> TakeNew() {
    std::vector<Entry> out(entries_.begin() + static_cast<std::ptrdiff_t>(taken_), entries_.end());
    taken_ = entries_.size();
    return out;
  }
  // Names played, in order (for tests that only care about what was heard).
  std::vector<std::string> Played() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) {
      if (e.op == "played") {
        out.push_back(e.name);
      }
    }
    return out;
  }
  void Clear() {
    entries_.clear();
    taken_ = 0;
  }

 private:
  void Record(const char* op, std::string_view name) {
    entries_.push_back({op, std::string(name)});
  }

  std::vector<Entry> entries_;
  std::size_t taken_ = 0;
  bool muted_ = false;
};

}  // namespace quindle
