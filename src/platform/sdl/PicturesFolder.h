#pragma once

#include <filesystem>
#include <optional>

namespace quindle {

// The folder F12 writes screenshots into: a `Quindle` folder in the user's pictures folder,
// which is XDG_PICTURES_DIR (from the environment, else as `xdg-user-dirs-update` wrote it in
// $XDG_CONFIG_HOME/user-dirs.dirs, else ~/.config/user-dirs.dirs), else ~/Pictures. A folder that
// is not absolute is ignored, so the current folder is never the answer; nullopt without HOME
// and without an absolute pictures folder. Each argument may be null, meaning unset.
std::optional<std::filesystem::path> ScreenshotFolderFrom(const char* xdgPicturesDir,
                                                          const char* xdgConfigHome,
                                                          const char* home);

// The same for this process's environment.
std::optional<std::filesystem::path> ScreenshotFolder();

}  // namespace quindle
