#include "platform/scene/SceneCheck.h"

#include <algorithm>

#include "platform/scene/TypeRegistry.h"
#include "platform/scene/YamlScene.h"

namespace quindle {

namespace {

std::vector<std::filesystem::path> ShippedScenes(const ContentPaths& content) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(content.Scenes(), error)) {
    if (entry.path().extension() == ".yaml") {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string Count(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

int RunSceneCheck(const std::vector<std::string>& scenes, const std::filesystem::path& contentDir,
                  std::ostream& out) {
  ContentPaths content(contentDir);
  std::vector<std::filesystem::path> files(scenes.begin(), scenes.end());
  if (files.empty()) {
    files = ShippedScenes(content);
  }
  std::vector<std::string> faults = TypeRegistry::Instance().Faults();
  for (const std::string& fault : faults) {
    out << "type registrations: " << fault << '\n';
  }
  if (!faults.empty()) {
    out << Count(faults.size(), "mistake", "mistakes") << " in the game's type registrations\n";
  }
  std::size_t problems = 0;
  std::size_t badFiles = 0;
  for (const auto& file : files) {
    std::vector<Problem> found = CheckScene(file, content);
    for (const Problem& p : found) {
      out << p.ToString() << '\n';
    }
    problems += found.size();
    badFiles += found.empty() ? 0 : 1;
  }
  out << "checked " << Count(files.size(), "scene", "scenes") << ": ";
  if (problems == 0) {
    out << "no problems\n";
  } else {
    out << Count(problems, "problem", "problems") << " in " << Count(badFiles, "scene", "scenes")
        << '\n';
  }
  if (files.empty() && scenes.empty()) {
    out << "no scene files in " << content.Scenes().string() << '\n';
  }
  return problems == 0 && faults.empty() ? 0 : 1;
}

}  // namespace quindle
