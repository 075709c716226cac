#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quindle {

class Engine;
class Node;

// A scene read and checked, ready to be placed into the world. Preparing a plan may happen on a
// loader thread; building its nodes happens on the main thread.
class ScenePlan {
 public:
  virtual ~ScenePlan() = default;
  // The scene's root nodes, detached, with every component attached and every field set.
  virtual std::vector<std::unique_ptr<Node>> Build(Engine& engine) = 0;
};

// One entry of the scene list. `prepare` reads and checks the scene; it throws on problems.
struct SceneEntry {
  std::string name;
  std::function<std::unique_ptr<ScenePlan>()> prepare;
};

// The scenes of the game by build index: 0 is the loader scene, 1 the main scene.
class SceneList {
 public:
  void Add(SceneEntry entry) { entries_.push_back(std::move(entry)); }
  std::size_t Count() const { return entries_.size(); }
  const SceneEntry& At(int index) const;

 private:
  std::vector<SceneEntry> entries_;
};

// A background scene load: done once the new scene replaced the old one, or once it failed
// (the old scene then stays, and the reason is in the log and here).
class SceneLoad {
 public:
  bool IsDone() const { return done_; }
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

 private:
  friend class Engine;
  bool done_ = false;
  std::string error_;
};

}  // namespace quindle
