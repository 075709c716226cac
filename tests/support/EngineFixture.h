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
#include "support/TempFolder.h"

namespace quindle {
class SaveFolder;
}  // namespace quindle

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
  EngineFixture();
  ~EngineFixture() override;

  void TearDown() override;

  // The errors logged since the last call, taken as expected.
  std::vector<std::string> TakeErrors();

  // What is stored under the entry id in the save folder.
  std::vector<std::byte> Stored(std::string_view id = "Quindle") const;
  // The names in the save folder, hidden ones included.
  std::set<std::string> SavedNames() const { return saveTemp_.Names(); }

 private:
  TempFolder saveTemp_;  // made before the engine, which holds the folder, and removed after it

 protected:
  const std::filesystem::path saveDir = saveTemp_.path();
  FaultyFileOps fileOps;
  Engine engine;
  VirtualClock clock;
  std::shared_ptr<SaveFolder> saveFolder;

  World& world() { return engine.GetWorld(); }
  Node& Root(const std::string& name) { return world().CreateRootNode(name); }

  void Frame() { engine.RunFrame(clock.NextDelta()); }
  void Frames(int n);
  // Runs frames until at least `seconds` of game time have passed since now.
  void Advance(double seconds);
  float Now() const { return engine.Time().NowSeconds(); }

 private:
  std::size_t takenLogLines_ = 0;
};

}  // namespace quindle::testing
