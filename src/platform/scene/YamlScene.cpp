#include "platform/scene/YamlScene.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/Node.h"
#include "platform/PictureLibrary.h"
#include "platform/scene/AssetFiles.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneProblems.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/scene/YamlReader.h"

namespace quindle {

namespace {

// Hands the built roots to the engine, once.
class BuiltScenePlan final : public ScenePlan {
 public:
  explicit BuiltScenePlan(std::vector<std::unique_ptr<Node>> roots) : roots_(std::move(roots)) {}

  std::vector<std::unique_ptr<Node>> Build(Engine&) override {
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

bool ReadFile(const std::filesystem::path& file, std::string& text, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = std::strerror(errno);
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = std::move(buffer).str();
  return true;
}

}  // namespace

SceneBuild BuildScene(std::string_view text, const std::string& file, const ContentPaths& content,
                      PictureLibrary& pictures) {
  SceneBuild build;
  build.file = file;
  std::optional<SceneValue> document = ReadYaml(text, file, build.problems);
  if (!document) {
    return build;
  }
  AssetFiles assets(content, pictures);
  ReadContext context(file, TypeRegistry::Instance(), assets, build.problems);
  build.roots = SceneBuilder(context).Build(*document);
  context.Link(build.roots);
  // In file order, whichever stage found them; problems of the whole file come first.
  std::stable_sort(build.problems.begin(), build.problems.end(),
                   [](const Problem& a, const Problem& b) {
                     return std::pair(a.at.line, a.at.column) < std::pair(b.at.line, b.at.column);
                   });
  return build;
}

SceneBuild BuildSceneFile(const std::filesystem::path& file, const ContentPaths& content,
                          PictureLibrary& pictures) {
  std::string text;
  std::string error;
  if (!ReadFile(file, text, error)) {
    SceneBuild build;
    build.file = file.string();
    build.problems.push_back({file.string(), {}, "cannot read the scene file: " + error});
    return build;
  }
  return BuildScene(text, file.string(), content, pictures);
}

std::unique_ptr<ScenePlan> PlanScene(SceneBuild build) {
  if (!build.problems.empty()) {
    throw SceneProblems(std::move(build.problems));
  }
  return std::make_unique<BuiltScenePlan>(std::move(build.roots));
}

SceneEntry YamlScene(std::string name, std::filesystem::path file, ContentPaths content,
                     PictureLibrary& pictures) {
  return {std::move(name), [file = std::move(file), content = std::move(content), &pictures] {
            return PlanScene(BuildSceneFile(file, content, pictures));
          }};
}

std::vector<Problem> CheckScene(const std::filesystem::path& file, const ContentPaths& content) {
  PictureLibrary pictures;
  return BuildSceneFile(file, content, pictures).problems;
}

}  // namespace quindle
