#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quindle {

class ResolvedFolders;

// The whole text of a scene file, or nothing with `error` saying why it cannot be read: only a
// regular file of at most kMaxSceneFileBytes is read and, when `inside` is given, only one that
// lies inside that folder once its links are resolved (its folders resolved through `folders`
// when given).
std::optional<std::string> ReadSceneText(const std::filesystem::path& file, std::string& error,
                                         const std::optional<std::filesystem::path>& inside = {},
                                         ResolvedFolders* folders = nullptr);

}  // namespace quindle
