#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quindle {

// The whole text of a scene file, or nothing with `error` saying why it cannot be read.
std::optional<std::string> ReadSceneText(const std::filesystem::path& file, std::string& error);

}  // namespace quindle
