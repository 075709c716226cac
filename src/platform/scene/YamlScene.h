#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Node.h"
#include "platform/SceneList.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/Problem.h"

namespace quindle {

class PictureLibrary;

// A scene file read, checked and built into detached nodes, or the problems found on the way
// (every one of them; the nodes are then not to be used).
struct SceneBuild {
  std::string file;
  // The scene file and every file it includes, in the order they were first read.
  std::vector<std::string> files;
  std::vector<std::unique_ptr<Node>> roots;
  std::vector<Problem> problems;
};

// Reads, checks and builds a scene from YAML text standing at `file`, which names it in problems
// and whose folder its includes are relative to. Problems come in file order: the scene file's,
// then each included file's, each problem once. Runs no hook and
// touches nothing of the engine but `pictures` (which is safe across threads), so it may run on
// a loader thread.
SceneBuild BuildScene(std::string_view text, const std::string& file, const ContentPaths& content,
                      PictureLibrary& pictures);
SceneBuild BuildSceneFile(const std::filesystem::path& file, const ContentPaths& content,
                          PictureLibrary& pictures);

// The plan of a scene without problems, ready for the engine; throws SceneProblems otherwise.
std::unique_ptr<ScenePlan> PlanScene(SceneBuild build);

// A scene list entry that reads `file` when the scene is loaded.
SceneEntry YamlScene(std::string name, std::filesystem::path file, ContentPaths content,
                     PictureLibrary& pictures);

// Every problem of a scene file and the files it is made of, for the checker; the nodes are built
// and thrown away (`roots` is empty).
SceneBuild CheckScene(const std::filesystem::path& file, const ContentPaths& content);

}  // namespace quindle
