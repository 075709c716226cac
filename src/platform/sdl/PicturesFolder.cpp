/*
 * Works out the screenshot folder from three environment values and, where needed, the
 * user-dirs.dirs file. Each source is tried only when those before it gave no absolute path, and
 * the file is looked for under the configuration folder. Nothing here creates a folder or checks
 * that it exists.
 */
#include "platform/sdl/PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace quindle {

namespace {

constexpr std::size_t kLongestLine = 4096;

bool IsSet(const char* value) {
  return value != nullptr && *value != '\0';
}

std::optional<std::filesystem::path> Absolute(const std::filesystem::path& folder) {
  if (folder.is_absolute()) {
    return folder;
  }
  return std::nullopt;
}

// XDG_PICTURES_DIR="$HOME/Pictures" as user-dirs.dirs writes it: a quoted path, either
// absolute or starting with $HOME/.
std::optional<std::filesystem::path> FromUserDirs(const std::filesystem::path& file,
                                                  const char* home) {
  std::ifstream in(file);
  std::string line;
  const std::string key = "XDG_PICTURES_DIR=\"";
  // A file that cannot be opened ends the loop at once, and an overlong line ends the search
  // rather than being skipped.
  while (std::getline(in, line) && line.size() <= kLongestLine) {
    // The key itself ends in a quote, so the length test keeps a line of just the key from passing
    // and the subtraction below from wrapping.
    if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') {
      continue;
    }
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.rfind("$HOME", 0) == 0) {
      if (!IsSet(home)) {
        return std::nullopt;
      }
      // With a home of /home/u, $HOME/Pictures loses its first 5 characters and becomes
      // /home/u/Pictures.
      value = std::string(home) + value.substr(5);
    }
    // The first well-formed line decides, even when its path is relative and gives nothing.
    return Absolute(value);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> ScreenshotFolderFrom(const char* xdgPicturesDir,
                                                          const char* xdgConfigHome,
                                                          const char* home) {
  std::optional<std::filesystem::path> pictures;
  if (IsSet(xdgPicturesDir)) {
    pictures = Absolute(xdgPicturesDir);
  }
  if (!pictures) {
    std::optional<std::filesystem::path> config;
    if (IsSet(xdgConfigHome) && std::filesystem::path(xdgConfigHome).is_absolute()) {
      config = xdgConfigHome;
    } else if (IsSet(home)) {
      config = std::filesystem::path(home) / ".config";
    }
    if (config) {
      pictures = FromUserDirs(*config / "user-dirs.dirs", home);
    }
  }
  if (!pictures && IsSet(home)) {
    // A relative HOME is refused here as well.
    pictures = Absolute(std::filesystem::path(home) / "Pictures");
  }
  if (!pictures) {
    return std::nullopt;
  }
  return *pictures / "Quindle";
}

std::optional<std::filesystem::path> ScreenshotFolder() {
  return ScreenshotFolderFrom(std::getenv("XDG_PICTURES_DIR"), std::getenv("XDG_CONFIG_HOME"),
                              std::getenv("HOME"));
}

}  // namespace quindle
