#pragma once

#include <filesystem>

namespace quindle {

// The save folder used when no --save-dir is given: $XDG_DATA_HOME/quindle when XDG_DATA_HOME is
// set to an absolute path, otherwise $HOME/.local/share/quindle. Throws SaveError when neither
// variable gives a folder.
std::filesystem::path DefaultSaveDirectory();

// The same rule on given values (each may be null, meaning unset).
std::filesystem::path SaveDirectoryFrom(const char* xdg_data_home, const char* home);

}  // namespace quindle
