#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace quindle::testing {

// Writes a file, making the folders on the way.
inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace quindle::testing
