#pragma once

#include <filesystem>

namespace quindle::testing {

// A scene file kept with the tests, by its path inside the tests' folder
// ("navigation/game-scene.yaml").
inline std::filesystem::path TestScene(const std::filesystem::path& pathInTests) {
  return std::filesystem::path(QUINDLE_SOURCE_DIR) / "tests" / pathInTests;
}

}  // namespace quindle::testing
