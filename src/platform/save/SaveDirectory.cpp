/*
 * Chooses the default save folder from two environment values, keeping the rule apart from the
 * reading of the environment so that it can be run on given values.
 */
#include "platform/save/SaveDirectory.h"

#include <cstdlib>

#include "platform/save/SaveError.h"

namespace quindle {

std::filesystem::path SaveDirectoryFrom(const char* xdg_data_home, const char* home) {
  // The XDG rule: an unset, empty or relative XDG_DATA_HOME is ignored.
  if (xdg_data_home != nullptr && std::filesystem::path(xdg_data_home).is_absolute()) {
    return std::filesystem::path(xdg_data_home) / "quindle";
  }
  // An empty HOME counts as unset; it would otherwise give a path relative to the current folder.
  if (home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "quindle";
  }
  throw SaveError(
      "cannot choose a save folder: neither XDG_DATA_HOME nor HOME is set; give --save-dir DIR");
}

std::filesystem::path DefaultSaveDirectory() {
  return SaveDirectoryFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace quindle
