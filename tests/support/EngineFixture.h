#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/FrameTime.h"
#include "platform/Node.h"

namespace quindle::testing {

// A scene built in code: the test hands over root nodes it made.
class CodeScenePlan : public ScenePlan {
 public:
  explicit CodeScenePlan(std::function<void(std::vector<std::unique_ptr<Node>>&)> build)
      : build_(std::move(build)) {}
  std::vector<std::unique_ptr<Node>> Build(Engine&) override {
    std::vector<std::unique_ptr<Node>> roots;
    build_(roots);
    return roots;
  }

 private:
  std::function<void(std::vector<std::unique_ptr<Node>>&)> build_;
};

// An engine on the virtual clock, with helpers to make nodes and run frames.
class EngineFixture : public ::testing::Test {
 protected:
  Engine engine;
  VirtualClock clock;

  World& world() { return engine.GetWorld(); }
  Node& Root(const std::string& name) { return world().CreateRootNode(name); }

  void Frame() { engine.RunFrame(clock.NextDelta()); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Frame();
    }
  }
  // Runs frames until at least `seconds` of game time have passed since now.
  void Advance(double seconds) {
    std::int64_t until = engine.Time().nowMicros + static_cast<std::int64_t>(seconds * 1e6 + 0.5);
    while (engine.Time().nowMicros < until) {
      Frame();
    }
  }
  float Now() const { return engine.Time().NowSeconds(); }
};

}  // namespace quindle::testing
