#pragma once

#include <cerrno>
#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

namespace quindle {

// The file operations a save folder's commit goes through: the seam where tests inject faults.
//
// Every operation behaves exactly like the POSIX call it names: it returns -1 (or a negative
// count) with errno set on failure. Names are relative to an open folder descriptor, so a commit
// never resolves the folder's path twice. The seam is one virtual call per system call; the cost
// is invisible next to fsync.
class SaveFileOps {
 public:
  virtual ~SaveFileOps() = default;

  // openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600).
  virtual int CreateTemp(int folder, const char* name) = 0;
  // write(fd, data, size): may write fewer bytes, may fail with EINTR.
  virtual std::ptrdiff_t Write(int fd, const std::byte* data, std::size_t size) = 0;
  // fsync(fd).
  virtual int Flush(int fd) = 0;
  // close(fd).
  virtual int Close(int fd) = 0;
  // renameat(folder, from, folder, to): replaces `to` atomically.
  virtual int Rename(int folder, const char* from, const char* to) = 0;
  // linkat(folder, from, folder, to, 0): publishes `from` as `to`, failing with EEXIST if `to`
  // exists.
  virtual int Link(int folder, const char* from, const char* to) = 0;
  // unlinkat(folder, name, 0).
  virtual int Remove(int folder, const char* name) = 0;
  // fsync(folder): makes the folder's entries (a rename, a link) durable.
  virtual int FlushFolder(int folder) = 0;
};

// The real operations: plain system calls. One shared, stateless instance.
SaveFileOps& PosixFileOps();

// The fate of one save: it works (None), a step fails, or the disk is full (the write fails
// with ENOSPC).
enum class SaveFault { None, Create, Write, Flush, Rename, FolderFlush, Full };

// "ok", "create", "write", "flush", "rename", "folder-flush", "full", separated by commas, in
// order; throws std::invalid_argument naming a word that is none of them.
std::vector<SaveFault> ParseSaveFaults(std::string_view text);

// A test double that forwards to real operations and fails the ones it is told to, the way a
// failing disk would: the call does nothing and returns -1 with the planned errno.
class FaultyFileOps final : public SaveFileOps {
 public:
  explicit FaultyFileOps(SaveFileOps& real = PosixFileOps()) : real_(real) {}

  // One-shot faults: the next call of that kind fails, later ones work again.
  void FailNextCreate(int error = EACCES) { create_fault_ = error; }
  void FailNextWrite(int error = EIO) { write_fault_ = error; }
  void FailNextFlush(int error = EIO) { flush_fault_ = error; }
  void FailNextRename(int error = EIO) { rename_fault_ = error; }
  void FailNextLink(int error = EIO) { link_fault_ = error; }
  void FailNextFolderFlush(int error = EIO) { folder_flush_fault_ = error; }
  // A full disk: every write fails with ENOSPC until cleared.
  void SetDiskFull(bool full) { disk_full_ = full; }
  // Awkward but legal behaviour the writer must cope with: each write call first fails with
  // EINTR once, and then writes at most `max_bytes`.
  void SetInterruptedShortWrites(std::size_t max_bytes) { short_write_limit_ = max_bytes; }

  // A plan of the next saves' fates, in order: the first fault fails the next save that reaches
  // its step, the second the save after it, and so on ("ok" lets one save through); then saves
  // work again.
  void PlanFailingSaves(const std::vector<SaveFault>& faults);

  int write_calls() const { return write_calls_; }

  int CreateTemp(int folder, const char* name) override;
  std::ptrdiff_t Write(int fd, const std::byte* data, std::size_t size) override;
  int Flush(int fd) override;
  int Close(int fd) override;
  int Rename(int folder, const char* from, const char* to) override;
  int Link(int folder, const char* from, const char* to) override;
  int Remove(int folder, const char* name) override;
  int FlushFolder(int folder) override;

 private:
  SaveFileOps& real_;
  std::optional<int> create_fault_;
  std::optional<int> write_fault_;
  std::optional<int> flush_fault_;
  std::optional<int> rename_fault_;
  std::optional<int> link_fault_;
  std::optional<int> folder_flush_fault_;
  // Fires the planned fault when it is of this kind; true (and errno set) when the call must fail.
  bool FirePlanned(SaveFault kind);
  // A planned "ok" ends with the save it lets through, at its last step.
  void PassPlanned();

  std::deque<SaveFault> plan_;
  bool disk_full_ = false;
  std::optional<std::size_t> short_write_limit_;
  bool interrupted_ = false;
  int write_calls_ = 0;
};

}  // namespace quindle
