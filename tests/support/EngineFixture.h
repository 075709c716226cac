#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/FrameTime.h"
#include "platform/Node.h"
#include "platform/save/SaveFileOps.h"
#include "platform/save/SaveFolder.h"
#include "support/TempFolder.h"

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

// An engine on the virtual clock, with helpers to make nodes and run frames, and a save folder
// of its own: a fresh temporary folder, removed afterwards, whose file operations go through
// FaultyFileOps so that a test can make the next write fail. An error that reaches the debug
// log fails the test unless the test takes it with TakeErrors.
class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() { engine.Services().Provide(saveFolder); }

  void TearDown() override { EXPECT_EQ(TakeErrors(), std::vector<std::string>{}); }

  // The errors logged since the last call, taken as expected.
  std::vector<std::string> TakeErrors() {
    const std::vector<std::string> lines = engine.Log().Lines();
    std::vector<std::string> errors;
    for (std::size_t i = takenLogLines_; i < lines.size(); ++i) {
      if (lines[i].starts_with("[error]")) {
        errors.push_back(lines[i]);
      }
    }
    takenLogLines_ = lines.size();
    return errors;
  }

  // What is stored under the entry id in the save folder.
  std::vector<std::byte> Stored(std::string_view id = "Quindle") const {
    return saveFolder->ReadBytes(id);
  }
  // The names in the save folder, hidden ones included.
  std::set<std::string> SavedNames() const { return saveTemp_.Names(); }

 private:
  TempFolder saveTemp_;  // made before the engine, which holds the folder, and removed after it

 protected:
  const std::filesystem::path saveDir = saveTemp_.path();
  FaultyFileOps fileOps;
  Engine engine;
  VirtualClock clock;
  std::shared_ptr<SaveFolder> saveFolder = std::make_shared<SaveFolder>(saveDir, fileOps);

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

 private:
  std::size_t takenLogLines_ = 0;
};

}  // namespace quindle::testing
