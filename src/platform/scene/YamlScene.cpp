/*
 * Takes a scene from YAML text to detached nodes, and from those to a plan the engine can place.
 * BuildScene reads the sources, builds the nodes and links them, with one problem list passed
 * through the stages and sorted last. PlanScene is the gate: a single problem makes it throw, so a
 * plan holds only nodes built without one.
 */
#include "platform/scene/YamlScene.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <unordered_set>

#include "platform/Node.h"
#include "platform/PictureLibrary.h"
#include "platform/scene/AssetFiles.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneProblems.h"
#include "platform/scene/SceneSources.h"
#include "platform/scene/SceneText.h"
#include "platform/scene/TypeRegistry.h"

namespace quindle {

namespace {

// Hands the built roots to the engine, once.
class BuiltScenePlan final : public ScenePlan {
 public:
  explicit BuiltScenePlan(std::vector<std::unique_ptr<Node>> roots) : roots_(std::move(roots)) {}

  std::vector<std::unique_ptr<Node>> Build(Engine&) override {
    // The roots are moved out below, so a second call would otherwise give an empty scene without
    // a word.
    if (handedOver_) {
      throw std::logic_error("a scene plan's nodes can be placed only once");
    }
    handedOver_ = true;
    return std::move(roots_);
  }

 private:
  std::vector<std::unique_ptr<Node>> roots_;
  bool handedOver_ = false;
};

// Puts problems in file order and drops repeats: a file included twice has its problems found
// twice.
void InFileOrder(std::vector<Problem>& problems, const std::vector<std::string>& files) {
  std::unordered_set<std::string> seen;
  std::erase_if(problems, [&](const Problem& p) { return !seen.insert(p.ToString()).second; });
  // A file missing from the list gets files.size(), so its problems go last.
  auto number = [&](const Problem& p) {
    return std::find(files.begin(), files.end(), p.file) - files.begin();
  };
  // Stable, so problems at the same spot keep the order in which they were found.
  std::stable_sort(problems.begin(), problems.end(), [&](const Problem& a, const Problem& b) {
    return std::tuple(number(a), a.at.line, a.at.column) <
           std::tuple(number(b), b.at.line, b.at.column);
  });
}

}  // namespace

SceneBuild BuildScene(std::string_view text, const std::string& file, const ContentPaths& content,
                      PictureLibrary& pictures) {
  SceneBuild build;
  build.file = file;
  SceneSources sources = ReadSceneSources(text, file, content, build.problems);
  // Copied before the list is moved into the context, since InFileOrder needs it again.
  build.files = sources.files;
  AssetFiles assets(content, pictures);
  ReadContext context(std::move(sources.files), TypeRegistry::Instance(), assets, build.problems);
  build.roots = SceneBuilder(context).Build(sources.nodes);
  context.Link(build.roots);
  // Whichever stage found them; problems of the whole file come first.
  InFileOrder(build.problems, build.files);
  return build;
}

SceneBuild BuildSceneFile(const std::filesystem::path& file, const ContentPaths& content,
                          PictureLibrary& pictures) {
  std::string error;
  std::optional<std::string> text = ReadSceneText(file, error);
  // An unreadable file is reported as a problem, not thrown, so callers find it where they find
  // the others.
  if (!text) {
    SceneBuild build;
    build.file = file.string();
    build.files = {build.file};
    build.problems.push_back({file.string(), {}, "cannot read the scene file: " + error});
    return build;
  }
  return BuildScene(*text, file.string(), content, pictures);
}

std::unique_ptr<ScenePlan> PlanScene(SceneBuild build) {
  if (!build.problems.empty()) {
    throw SceneProblems(std::move(build.problems));
  }
  return std::make_unique<BuiltScenePlan>(std::move(build.roots));
}

SceneEntry YamlScene(std::string name, std::filesystem::path file, ContentPaths content,
                     PictureLibrary& pictures) {
  // The entry owns its path and content paths but only refers to `pictures`, which must outlive
  // it. Each call reads the file again and makes a fresh plan, so a plan's one-time limit does not
  // stop a reload.
  return {std::move(name), [file = std::move(file), content = std::move(content), &pictures] {
            return PlanScene(BuildSceneFile(file, content, pictures));
          }};
}

SceneBuild CheckScene(const std::filesystem::path& file, const ContentPaths& content) {
  PictureLibrary pictures;
  SceneBuild build = BuildSceneFile(file, content, pictures);
  build.roots.clear();  // before the pictures they hold
  return build;
}

}  // namespace quindle
