/*
 * Gives each scene test its own temporary folder with a few placeholder pictures and a sound, and
 * removes it afterwards. It also offers helpers to write files there, build scenes from text and
 * turn a marker in the text into a position.
 */
#include "platform/scene/SceneFixture.h"

#include <algorithm>
#include <fstream>
#include <random>

namespace quindle::testing {

namespace {
std::filesystem::path FreshFolder() {
  // Two random numbers make a clash between tests running in parallel unlikely; an existing folder
  // would be reused without an error.
  std::random_device seed;
  auto folder = std::filesystem::temp_directory_path() /
                ("quindle-scene-" + std::to_string(seed()) + std::to_string(seed()));
  std::filesystem::create_directories(folder);
  return folder;
}
}  // namespace

MarkedText TakeMark(std::string_view text) {
  MarkedText marked{std::string(text), {}};
  std::size_t at = marked.text.find('@');
  if (at == std::string::npos) {
    return marked;
  }
  std::size_t lineStart = marked.text.rfind('\n', at);
  lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
  int line = 1 + static_cast<int>(std::count(marked.text.begin(),
                                             marked.text.begin() + static_cast<long>(at), '\n'));
  marked.mark = {line, static_cast<int>(at - lineStart) + 1};
  marked.text.erase(at, 1);
  return marked;
}

std::vector<std::string> Names(const std::vector<Node*>& nodes) {
  std::vector<std::string> names;
  for (const Node* n : nodes) {
    names.push_back(n->Name());
  }
  return names;
}

SceneFixture::SceneFixture() : root(FreshFolder()), content(root) {
  Write("pictures/room.svg", "<svg/>");
  Write("pictures/key.svg", "<svg/>");
  Write("pictures/items/key.svg", "<svg/>");
  Write("sounds/click.wav", "RIFF");
}

SceneFixture::~SceneFixture() {
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

SceneBuild SceneFixture::Build(std::string_view text, const std::string& file) {
  return BuildScene(text, file, content, pictures);
}

std::filesystem::path SceneFixture::Write(const std::string& relative, std::string_view text) {
  std::filesystem::path file = root / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

}  // namespace quindle::testing
