/*
 * Reads a whole file as raw bytes, or returns nothing with the reason in `error`.
 */
#include "platform/scene/SceneText.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace quindle {

std::optional<std::string> ReadSceneText(const std::filesystem::path& file, std::string& error) {
  std::error_code ignored;
  // Opening a folder as a stream can succeed on Linux, so folders are turned away first.
  if (std::filesystem::is_directory(file, ignored)) {
    error = "it is a folder";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return std::move(buffer).str();
}

}  // namespace quindle
