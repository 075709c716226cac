/*
 * Registers a write with the engine by address for as long as the object lives.
 */
#include "platform/FrameCommit.h"

#include "platform/Engine.h"

namespace quindle {

FrameCommit::FrameCommit(Engine& engine, std::function<void()> commit)
    : engine_(engine), commit_(std::move(commit)) {
  engine_.AddFrameCommit(*this);
}

FrameCommit::~FrameCommit() {
  engine_.RemoveFrameCommit(*this);
}

void FrameCommit::RunIfRequested() {
  if (!requested_) {
    return;
  }
  // A request made by the write itself survives for the next commit.
  requested_ = false;
  commit_();
}

}  // namespace quindle
