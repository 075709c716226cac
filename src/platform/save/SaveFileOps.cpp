#include "platform/save/SaveFileOps.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace quindle {
namespace {

class RealFileOps final : public SaveFileOps {
 public:
  int CreateTemp(int folder, const char* name) override {
    return ::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  }
  std::ptrdiff_t Write(int fd, const std::byte* data, std::size_t size) override {
    return ::write(fd, data, size);
  }
  int Flush(int fd) override { return ::fsync(fd); }
  int Close(int fd) override { return ::close(fd); }
  int Rename(int folder, const char* from, const char* to) override {
    return ::renameat(folder, from, folder, to);
  }
  int Link(int folder, const char* from, const char* to) override {
    return ::linkat(folder, from, folder, to, 0);
  }
  int Remove(int folder, const char* name) override { return ::unlinkat(folder, name, 0); }
  int FlushFolder(int folder) override { return ::fsync(folder); }
};

// Consumes a planned one-shot fault: true (and errno set) when the call must fail.
bool Fire(std::optional<int>& fault) {
  if (!fault) {
    return false;
  }
  errno = *fault;
  fault.reset();
  return true;
}

}  // namespace

SaveFileOps& PosixFileOps() {
  static RealFileOps ops;
  return ops;
}

int FaultyFileOps::CreateTemp(int folder, const char* name) {
  return Fire(create_fault_) ? -1 : real_.CreateTemp(folder, name);
}

std::ptrdiff_t FaultyFileOps::Write(int fd, const std::byte* data, std::size_t size) {
  ++write_calls_;
  if (disk_full_) {
    errno = ENOSPC;
    return -1;
  }
  if (Fire(write_fault_)) {
    return -1;
  }
  if (short_write_limit_) {
    interrupted_ = !interrupted_;
    if (interrupted_) {
      errno = EINTR;
      return -1;
    }
    size = std::min(size, *short_write_limit_);
  }
  return real_.Write(fd, data, size);
}

int FaultyFileOps::Flush(int fd) {
  return Fire(flush_fault_) ? -1 : real_.Flush(fd);
}

int FaultyFileOps::Close(int fd) {
  return real_.Close(fd);
}

int FaultyFileOps::Rename(int folder, const char* from, const char* to) {
  return Fire(rename_fault_) ? -1 : real_.Rename(folder, from, to);
}

int FaultyFileOps::Link(int folder, const char* from, const char* to) {
  return real_.Link(folder, from, to);
}

int FaultyFileOps::Remove(int folder, const char* name) {
  return real_.Remove(folder, name);
}

int FaultyFileOps::FlushFolder(int folder) {
  return Fire(folder_flush_fault_) ? -1 : real_.FlushFolder(folder);
}

}  // namespace quindle
