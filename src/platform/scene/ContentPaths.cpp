/*
 * Turns a content name into a path under a folder by looking at the name's text alone; whether the
 * file exists is left to the caller.
 */
#include "platform/scene/ContentPaths.h"

#include <algorithm>

namespace quindle {

std::optional<std::filesystem::path> ContentPaths::Inside(const std::filesystem::path& folder,
                                                          std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  std::filesystem::path relative(name);
  // Whole path parts are compared, so "a..b.svg" passes while "items/../key.svg" is refused.
  bool climbs = std::any_of(relative.begin(), relative.end(),
                            [](const std::filesystem::path& part) { return part == ".."; });
  // A rooted name must be refused because operator/ would let an absolute path replace `folder`.
  if (relative.has_root_path() || climbs) {
    return std::nullopt;
  }
  return folder / relative;
}

}  // namespace quindle
