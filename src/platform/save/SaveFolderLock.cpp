#include "platform/save/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/save/SaveError.h"

namespace quindle {
namespace {

std::string ErrnoText(int error) {
  return std::generic_category().message(error);
}

// The process id a lock file holds, or nothing when it holds none.
std::optional<long> HolderOf(int fd) {
  char text[24] = {};
  const auto count = ::pread(fd, text, sizeof text - 1, 0);
  if (count <= 0) {
    return std::nullopt;
  }
  char* end = nullptr;
  const long pid = std::strtol(text, &end, 10);
  return pid > 0 && end != text ? std::optional<long>(pid) : std::nullopt;
}

// Writes this process's id into the lock file it holds. Only for the message of a second game, so
// a failure is of no consequence.
void WriteHolder(int fd) {
  const std::string text = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const auto written = ::pwrite(fd, text.data(), text.size(), 0);
  }
}

}  // namespace

SaveFolderLock::SaveFolderLock(int folder_fd, const std::filesystem::path& folder) {
  // O_NOFOLLOW: a link in the lock file's place must not make the game create or lock a file
  // elsewhere. Read-write to record the holder; read-only is enough for the lock itself.
  bool writable = true;
  int fd = ::openat(folder_fd, kLockFileName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    writable = false;
    fd = ::openat(folder_fd, kLockFileName, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  }
  if (fd < 0) {
    problem_ = "the save folder \"" + folder.string() + "\" cannot be locked against a second " +
               "game: its lock file " + kLockFileName + " cannot be opened: " + ErrnoText(errno);
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) {
      const auto holder = HolderOf(fd);
      ::close(fd);
      throw SaveFolderInUseError(
          "the save folder \"" + folder.string() + "\" is in use by another game" +
              (holder ? " (process " + std::to_string(*holder) + ")" : std::string()) +
              "; close that game first, or give this one another --save-dir",
          folder);
    }
    ::close(fd);
    problem_ = "the save folder \"" + folder.string() +
               "\" cannot be locked against a second game: " + ErrnoText(error);
    return;
  }
  if (writable) {
    WriteHolder(fd);
  }
  fd_ = fd;
}

SaveFolderLock::~SaveFolderLock() {
  if (fd_ >= 0) {
    ::close(fd_);  // closing the last descriptor releases the lock
  }
}

SaveFolderLock::SaveFolderLock(SaveFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), problem_(std::move(other.problem_)) {}

SaveFolderLock& SaveFolderLock::operator=(SaveFolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) {
      ::close(fd_);
    }
    fd_ = std::exchange(other.fd_, -1);
    problem_ = std::move(other.problem_);
  }
  return *this;
}

}  // namespace quindle
