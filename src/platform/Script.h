#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace quindle {

class Engine;

// Base of every scene script. The engine calls its hooks in this order:
//   created    once: at once when attached to a node active in hierarchy, otherwise the first
//              time its node becomes active in hierarchy;
//   shown      each time its node becomes active in hierarchy;
//   first run  once, before the script's first every-frame call;
//   every frame;
//   hidden     each time its node stops being active in hierarchy, and before destruction;
//   destroyed  once, when its node is destroyed, if created ran.
// Every sequence of a script stops when its node stops being active in hierarchy.
class Script : public Component {
 public:
  // Starts a timed sequence owned by this script; its first step runs before this returns.
  // A script whose node is not active in hierarchy cannot start one (std::logic_error).
  void StartSequence(Sequence sequence);
  void StopAllSequences();

  bool Created() const { return created_; }
  bool Shown() const { return shown_; }
  bool FirstRunDone() const { return firstRunDone_; }

  Engine& GetEngine() const;

 protected:
  virtual void OnCreated() {}
  virtual void OnShown() {}
  virtual void OnFirstRun() {}
  virtual void OnEveryFrame() {}
  virtual void OnHidden() {}
  virtual void OnDestroyed() {}

 private:
  friend class World;
  void HandleActivation(bool active) override;
  void HandleDestruction() override;
  void RunFirstRun();
  void RunEveryFrame();
  template <class F>
  void RunHook(std::string_view hook, F&& f);

  bool created_ = false;
  bool shown_ = false;
  bool firstRunDone_ = false;
  bool destroyed_ = false;
};

}  // namespace quindle
