#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/save/SaveFileOps.h"

namespace quindle::fuzz {

// The real file operations without their flushes: a fuzzer runs thousands of saves a second, and
// durability is the crash tests' business, not the parsers'.
class UnflushedFileOps final : public SaveFileOps {
 public:
  int CreateTemp(int folder, const char* name) override {
    return PosixFileOps().CreateTemp(folder, name);
  }
  std::ptrdiff_t Write(int fd, const std::byte* data, std::size_t size) override {
    return PosixFileOps().Write(fd, data, size);
  }
  int Flush(int) override { return 0; }
  int Close(int fd) override { return PosixFileOps().Close(fd); }
  int Rename(int folder, const char* from, const char* to) override {
    return PosixFileOps().Rename(folder, from, to);
  }
  int Link(int folder, const char* from, const char* to) override {
    return PosixFileOps().Link(folder, from, to);
  }
  int Remove(int folder, const char* name) override { return PosixFileOps().Remove(folder, name); }
  int FlushFolder(int) override { return 0; }
};

// A folder of this process for the fuzzer's files, in memory where the system has /dev/shm.
inline std::filesystem::path ScratchFolder(const std::string& name) {
  const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
  std::filesystem::path folder = base / ("quindle-fuzz-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder;
}

// Makes the folder hold exactly one file, `name`, with these bytes.
inline void ReplaceFolderContents(const std::filesystem::path& folder, const std::string& name,
                                  const std::uint8_t* data, std::size_t size) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::filesystem::remove_all(entry.path());
  }
  std::ofstream(folder / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace quindle::fuzz
