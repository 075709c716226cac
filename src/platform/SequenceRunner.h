#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/Sequence.h"

namespace quindle {

class Engine;
class Script;

// Runs every timed sequence of the world, each owned by the script that started it.
class SequenceRunner {
 public:
  explicit SequenceRunner(Engine& engine) : engine_(engine) {}
  ~SequenceRunner();
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;

  // Takes the sequence over and runs its first step at once.
  void Start(Script& owner, Sequence sequence);
  // Stops every sequence of the owner: remaining steps never run, locals are destroyed. A
  // sequence whose step is running right now is stopped when that step returns.
  void StopAll(const Script& owner);
  // Resumes every sequence whose wait is over, in the order they were started.
  void Step();

  // The game time at which the earliest waiting sequence may go on: its wait's end, or the
  // next frame's time (0) for a wait on a frame or a condition; nullopt when none waits.
  std::optional<std::int64_t> NextStepMicros() const;

  std::size_t RunningCount(const Script& owner) const;
  std::size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    Sequence::Handle handle;
    Ref<Script> owner;
    const Script* ownerAddress = nullptr;
    bool running = false;
    bool stopped = false;
  };

  void Resume(const std::shared_ptr<Entry>& entry);
  bool Ready(const Entry& entry) const;
  void Finish(const std::shared_ptr<Entry>& entry);

  Engine& engine_;
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace quindle
