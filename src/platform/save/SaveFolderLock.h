#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quindle {

// The name of the lock file in a save folder. It starts with '.', so no entry can be named so.
inline constexpr const char* kLockFileName = ".lock";

// An advisory lock (flock) on a save folder's lock file, held as long as this object lives, so
// that two games never use one folder at once: the second one's writes would silently wipe the
// first one's progress. The lock file holds the holder's process id, for the message a second
// game gives; it is left in place when the lock is released, since removing it would let two
// games hold locks on two different files of the same name.
class SaveFolderLock {
 public:
  // No lock.
  SaveFolderLock() = default;
  // Takes the lock in the open folder `folder_fd` (named `folder` in messages). Throws
  // SaveFolderInUseError when another process holds it, having changed nothing. When the lock
  // file can be neither made nor opened (a folder that cannot be written, a lock file of another
  // user), there is no lock and problem() says why.
  SaveFolderLock(int folder_fd, const std::filesystem::path& folder);
  ~SaveFolderLock();
  SaveFolderLock(SaveFolderLock&& other) noexcept;
  SaveFolderLock& operator=(SaveFolderLock&& other) noexcept;
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;

  bool held() const { return fd_ >= 0; }
  const std::optional<std::string>& problem() const { return problem_; }

 private:
  int fd_ = -1;
  std::optional<std::string> problem_;
};

}  // namespace quindle
