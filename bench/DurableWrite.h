#pragma once

// Pieces shared by the benchmarks that measure durable saves.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

namespace quindle::bench {

// A fresh folder for one benchmark, removed afterwards. It is made under the temporary directory
// (set TMPDIR to measure another disk).
class BenchFolder {
 public:
  BenchFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("quindle-bench-" + std::to_string(::getpid()) + "-" + std::to_string(count_++))) {
    std::filesystem::create_directories(path_);
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  static inline int count_ = 0;
  std::filesystem::path path_;
};

[[noreturn]] inline void Fail(const char* step) {
  throw std::system_error(errno, std::generic_category(), step);
}

// The durable replacement of `name` in the open folder `folder_fd` with bare system calls: a new
// temporary file, every byte written, fsync, rename over the entry, fsync of the folder. The
// floor any save path is measured against.
inline void BareDurableWrite(int folder_fd, const char* name, std::span<const std::byte> bytes) {
  const char* temp = ".bench-tmp";
  const int fd = ::openat(folder_fd, temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    Fail("open");
  }
  for (std::size_t done = 0; done < bytes.size();) {
    const auto count = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno != EINTR) {
      Fail("write");
    }
    done += count > 0 ? static_cast<std::size_t>(count) : 0;
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    Fail("fsync");
  }
  if (::renameat(folder_fd, temp, folder_fd, name) != 0) {
    Fail("rename");
  }
  if (::fsync(folder_fd) != 0) {
    Fail("fsync folder");
  }
}

}  // namespace quindle::bench
