/*
 * Checks scene files for the command line and prints what is wrong with them. RunSceneCheck takes
 * the files it is given or lists the shipped ones, passes each through CheckScene and, for the
 * shipped ones, lets ShippedScenes drop those already checked as part of another. Mistakes in type
 * registrations are printed before the scenes' problems, and either kind makes the result 1.
 */
#include "platform/scene/SceneCheck.h"

#include <algorithm>

#include "platform/scene/TypeRegistry.h"
#include "platform/scene/YamlScene.h"

namespace quindle {

namespace {

std::vector<std::filesystem::path> ShippedFiles(const ContentPaths& content) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With `error` given, a folder that cannot be opened yields an empty range instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(content.Scenes(), error)) {
    if (entry.path().extension() == ".yaml") {
      files.push_back(entry.path());
    }
  }
  // Directory order is unspecified; sorting keeps the output, and the choice ShippedScenes makes
  // within a cycle, the same from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

std::filesystem::path SameFileKey(const std::filesystem::path& file) {
  std::error_code ignored;
  // Works on the path's text: "scenes/a/../b.yaml" and "scenes/b.yaml" give one key, but links are
  // not resolved.
  return std::filesystem::absolute(file, ignored).lexically_normal();
}

bool Includes(const SceneBuild& scene, const SceneBuild& part) {
  if (&scene == &part) {
    return false;
  }
  std::filesystem::path key = SameFileKey(part.file);
  // The first entry is the scene file itself, so the search starts after it; the list must not be
  // empty.
  return std::any_of(scene.files.begin() + 1, scene.files.end(),
                     [&](const std::string& f) { return SameFileKey(f) == key; });
}

// Of the shipped files, the scenes: those no other one includes. Files that include each other
// with no scene above them are scenes too, so that their cycle is reported.
std::vector<SceneBuild> ShippedScenes(std::vector<SceneBuild> all) {
  std::vector<bool> scene(all.size());
  auto includedBy = [&](std::size_t part, auto by) {
    for (std::size_t s = 0; s < all.size(); ++s) {
      if (by(s) && Includes(all[s], all[part])) {
        return true;
      }
    }
    return false;
  };
  for (std::size_t i = 0; i < all.size(); ++i) {
    scene[i] = !includedBy(i, [](std::size_t) { return true; });
  }
  for (std::size_t i = 0; i < all.size(); ++i) {
    // When a and b include each other, the first pass marks neither. Here a has no marked includer
    // and is marked; b is then included by a marked scene and stays out. This needs the marks to
    // change in place.
    scene[i] = scene[i] || !includedBy(i, [&](std::size_t s) { return scene[s]; });
  }
  std::vector<SceneBuild> scenes;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (scene[i]) {
      scenes.push_back(std::move(all[i]));
    }
  }
  return scenes;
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
    files = ShippedFiles(content);
  }
  std::vector<SceneBuild> checked;
  checked.reserve(files.size());
  for (const auto& file : files) {
    checked.push_back(CheckScene(file, content));
  }
  if (scenes.empty()) {
    // Files named by the caller are all kept, even when one includes another.
    checked = ShippedScenes(std::move(checked));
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
  std::size_t included = 0;
  for (const SceneBuild& scene : checked) {
    for (const Problem& p : scene.problems) {
      out << p.ToString() << '\n';
    }
    problems += scene.problems.size();
    badFiles += scene.problems.empty() ? 0 : 1;
    // Less one for the scene file itself; a file included by two scenes counts twice.
    included += scene.files.size() - 1;
  }
  out << "checked " << Count(checked.size(), "scene", "scenes");
  if (included > 0) {
    out << " with " << Count(included, "included file", "included files");
  }
  out << ": ";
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
