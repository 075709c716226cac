#pragma once

#include <functional>

namespace quindle {

class Engine;

// A write that gathers what one frame changed and makes it durable once: requested any number of
// times while the frame runs, it runs once when the frame ends, after every hook, sequence,
// destruction and scene load of that frame and before the frame is drawn. Its owner (the
// progress store) keeps it; it leaves the engine's list when it is destroyed.
class FrameCommit {
 public:
  FrameCommit(Engine& engine, std::function<void()> commit);
  ~FrameCommit();
  FrameCommit(const FrameCommit&) = delete;
  FrameCommit& operator=(const FrameCommit&) = delete;

  void Request() { requested_ = true; }
  bool Requested() const { return requested_; }
  // Forgets the request without writing (the owner has just written everything itself).
  void Withdraw() { requested_ = false; }
  // Runs the write when one was requested. The request is taken first, so a write that fails is
  // tried again only when something changes again, not on every frame.
  void RunIfRequested();

 private:
  Engine& engine_;
  std::function<void()> commit_;
  bool requested_ = false;
};

}  // namespace quindle
