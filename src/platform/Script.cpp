/*
 * Turns activation changes, destruction and frame calls into script hooks, with four flags
 * deciding which hook may run. Each flag changes before its hook is called, so a hook that leads
 * back into these handlers does not start the same hook again.
 */
#include "platform/Script.h"

#include <stdexcept>

#include "platform/DispatchGuard.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/World.h"

namespace quindle {

template <class F>
void Script::RunHook(std::string_view hook, F&& f) {
  GuardDispatch(this, hook, std::forward<F>(f));
}

Engine& Script::GetEngine() const {
  World* world = GetNode().GetWorld();
  if (world == nullptr) {
    throw std::logic_error(Describe() + " is not in a world");
  }
  return world->GetEngine();
}

void Script::StartSequence(Sequence sequence) {
  if (!GetNode().ActiveInHierarchy()) {
    throw std::logic_error("cannot start a sequence on " + Describe() +
                           ": its node is not active in hierarchy");
  }
  GetEngine().Sequences().Start(*this, std::move(sequence));
}

void Script::StopAllSequences() {
  // Outside a world there is no engine to ask, so this returns quietly where GetEngine would
  // throw; hiding and destruction both come through here.
  if (World* world = GetNode().GetWorld()) {
    world->GetEngine().Sequences().StopAll(*this);
  }
}

void Script::HandleActivation(bool active) {
  if (destroyed_) {
    return;
  }
  Node& node = GetNode();
  if (active) {
    if (!created_) {
      created_ = true;
      node.GetWorld()->RegisterScript(*this);
      RunHook("the created hook", [this] { OnCreated(); });
      // The created hook may have deactivated the node. The shown hook then waits for a later
      // activation, which skips creation because created_ is set.
      if (!node.ActiveInHierarchy()) {
        return;
      }
    }
    if (!shown_) {
      shown_ = true;
      // A script hidden before its first run is queued again when next shown, because RunFirstRun
      // does nothing while shown_ is false.
      if (!firstRunDone_) {
        node.GetWorld()->QueueFirstRun(*this);
      }
      RunHook("the shown hook", [this] { OnShown(); });
    }
  } else if (shown_) {
    shown_ = false;
    StopAllSequences();
    RunHook("the hidden hook", [this] { OnHidden(); });
  }
}

void Script::HandleDestruction() {
  if (destroyed_) {
    return;
  }
  destroyed_ = true;
  StopAllSequences();
  if (created_) {
    RunHook("the destroyed hook", [this] { OnDestroyed(); });
  }
}

void Script::RunFirstRun() {
  if (firstRunDone_ || destroyed_ || !shown_) {
    return;
  }
  firstRunDone_ = true;
  RunHook("the first-run hook", [this] { OnFirstRun(); });
}

void Script::RunEveryFrame() {
  if (!firstRunDone_ || destroyed_ || !shown_) {
    return;
  }
  RunHook("the every-frame hook", [this] { OnEveryFrame(); });
}

}  // namespace quindle
