/*
 * Supplies the file calls a save is made of, in a real and a failing form. RealFileOps passes them
 * to POSIX; FaultyFileOps forwards to a real one unless a failure is due, and then returns -1 with
 * errno set, as the system call would. Failures come from one-shot faults held per call, or from a
 * plan whose front entry stays until it fires or is passed as ok.
 */
#include "platform/save/SaveFileOps.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace quindle {
namespace {

class RealFileOps final : public SaveFileOps {
 public:
  int CreateTemp(int folder, const char* name) override {
    // O_EXCL makes the call fail if the name exists, so a file already there is not overwritten.
    // Mode 0600 keeps the new file to its owner.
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
    // Unlike renameat, which replaces an existing target, linkat fails with EEXIST.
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

std::vector<SaveFault> ParseSaveFaults(std::string_view text) {
  static constexpr std::pair<std::string_view, SaveFault> kNames[] = {
      {"ok", SaveFault::None},       {"create", SaveFault::Create},
      {"write", SaveFault::Write},   {"flush", SaveFault::Flush},
      {"rename", SaveFault::Rename}, {"folder-flush", SaveFault::FolderFlush},
      {"full", SaveFault::Full}};
  std::vector<SaveFault> faults;
  // For "ok,write" the words start at 0 and 3, and then start becomes 9, past the size of 8.
  // Because of <=, an empty text or a trailing comma yields an empty word, which is rejected
  // below.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view word = text.substr(start, comma - start);
    const auto* found = std::find_if(std::begin(kNames), std::end(kNames),
                                     [&](const auto& entry) { return entry.first == word; });
    if (found == std::end(kNames)) {
      std::string names;
      for (const auto& [name, fault] : kNames) {
        if (!names.empty()) {
          names += ", ";
        }
        names += name;
      }
      throw std::invalid_argument("'" + std::string(word) + "' is not a save fault (" + names +
                                  ")");
    }
    faults.push_back(found->second);
    start = comma + 1;
  }
  return faults;
}

SaveFileOps& PosixFileOps() {
  static RealFileOps ops;
  return ops;
}

void FaultyFileOps::PlanFailingSaves(const std::vector<SaveFault>& faults) {
  plan_.assign(faults.begin(), faults.end());
}

bool FaultyFileOps::FirePlanned(SaveFault kind) {
  // Only the front entry counts. With the plan ok, write, the first Write passes, FlushFolder uses
  // up the ok, and the next Write fails and removes its entry.
  if (plan_.empty() || plan_.front() != kind) {
    return false;
  }
  plan_.pop_front();
  errno = kind == SaveFault::Full ? ENOSPC : EIO;
  return true;
}

void FaultyFileOps::PassPlanned() {
  if (!plan_.empty() && plan_.front() == SaveFault::None) {
    plan_.pop_front();
  }
}

int FaultyFileOps::CreateTemp(int folder, const char* name) {
  // A one-shot fault is tried first; when it fires, the planned entry is not touched and waits for
  // a later call.
  return Fire(create_fault_) || FirePlanned(SaveFault::Create) ? -1
                                                               : real_.CreateTemp(folder, name);
}

std::ptrdiff_t FaultyFileOps::Write(int fd, const std::byte* data, std::size_t size) {
  ++write_calls_;
  // Checked ahead of the other faults, so a full disk uses none of them up.
  if (disk_full_) {
    errno = ENOSPC;
    return -1;
  }
  if (Fire(write_fault_) || FirePlanned(SaveFault::Write) || FirePlanned(SaveFault::Full)) {
    return -1;
  }
  if (short_write_limit_) {
    // Calls alternate between EINTR and a shortened write, to exercise the caller's retry loop.
    // With a limit of 4 and interrupted_ false, 10 bytes go as EINTR, 4, EINTR, 4, EINTR, 2.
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
  return Fire(flush_fault_) || FirePlanned(SaveFault::Flush) ? -1 : real_.Flush(fd);
}

int FaultyFileOps::Close(int fd) {
  return real_.Close(fd);
}

int FaultyFileOps::Rename(int folder, const char* from, const char* to) {
  return Fire(rename_fault_) || FirePlanned(SaveFault::Rename) ? -1
                                                               : real_.Rename(folder, from, to);
}

int FaultyFileOps::Link(int folder, const char* from, const char* to) {
  return Fire(link_fault_) ? -1 : real_.Link(folder, from, to);
}

int FaultyFileOps::Remove(int folder, const char* name) {
  return real_.Remove(folder, name);
}

int FaultyFileOps::FlushFolder(int folder) {
  if (Fire(folder_flush_fault_) || FirePlanned(SaveFault::FolderFlush)) {
    return -1;
  }
  // Reached only when no fault fired, so a planned folder-flush failure does not also use up an ok
  // that follows it.
  PassPlanned();
  return real_.FlushFolder(folder);
}

}  // namespace quindle
