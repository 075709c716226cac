#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/save/SaveFileOps.h"
#include "support/FileBytes.h"

namespace quindle::testing {

// The machine stops: thrown by PowerLossDisk at the operation it was told to crash at.
struct PowerLoss {};

// A save folder's file layer as a disk with a page cache, in the manner of SQLite's crash tests.
//
// Every operation is carried out on the real folder, so the running game sees what a process
// sees: its own writes. Beside that the disk keeps what is durable: a file's data once it was
// flushed, the folder's names once the folder was flushed. At the crash it planned, the disk
// throws PowerLoss instead of doing the operation; Reboot then rewrites the real folder as a
// machine would find it after power came back: the durable state, with the data and the folder
// changes not yet flushed lost, landed whole, or landed in part (a prefix of the folder changes
// in order, a prefix of a file's unflushed bytes, or its new length without its bytes).
class PowerLossDisk final : public SaveFileOps {
 public:
  // Takes the folder's files as they are as durable.
  explicit PowerLossDisk(std::filesystem::path folder) : folder_(std::move(folder)) {
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      const int inode = NewInode();
      inodes_[inode].cached = inodes_[inode].durable = FileBytes(entry.path());
      cachedNames_[entry.path().filename().string()] = inode;
    }
    durableNames_ = cachedNames_;
  }

  ~PowerLossDisk() override { CloseOpenFiles(); }

  // The operation with this index (from 0, counted from now) throws PowerLoss, and every one
  // after it too; nothing plans no crash.
  void CrashAt(std::optional<int> operation) {
    crashAt_ = operation;
    operations_ = 0;
  }
  int operations() const { return operations_; }
  bool crashed() const { return crashed_; }

  // Rewrites the real folder as the machine finds it after the crash. The game that used the
  // disk must be gone (its save folder destroyed).
  void Reboot(std::mt19937& random) {
    CloseOpenFiles();
    std::map<std::string, int> names = durableNames_;
    const std::size_t landed =
        std::uniform_int_distribution<std::size_t>(0, pending_.size())(random);
    for (std::size_t i = 0; i < landed; ++i) {
      pending_[i](names);
    }
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    for (const auto& [name, inode] : names) {
      WriteFile(folder_ / name, AfterCrash(inodes_[inode], random));
    }
  }

  int CreateTemp(int folder, const char* name) override {
    Step();
    const int fd = PosixFileOps().CreateTemp(folder, name);
    if (fd >= 0) {
      const int inode = NewInode();
      cachedNames_[name] = inode;
      pending_.push_back([name = std::string(name), inode](auto& names) { names[name] = inode; });
      openFiles_[fd] = inode;
    }
    return fd;
  }
  std::ptrdiff_t Write(int fd, const std::byte* data, std::size_t size) override {
    Step();
    const auto written = PosixFileOps().Write(fd, data, size);
    if (written > 0) {
      auto& cached = inodes_[openFiles_.at(fd)].cached;
      cached.insert(cached.end(), data, data + written);
    }
    return written;
  }
  int Flush(int fd) override {
    Step();
    const int result = PosixFileOps().Flush(fd);
    if (result == 0) {
      Inode& inode = inodes_[openFiles_.at(fd)];
      inode.durable = inode.cached;
    }
    return result;
  }
  int Close(int fd) override {
    Step();
    openFiles_.erase(fd);
    return PosixFileOps().Close(fd);
  }
  int Rename(int folder, const char* from, const char* to) override {
    Step();
    const int result = PosixFileOps().Rename(folder, from, to);
    if (result == 0) {
      Move(from, to, /*keepFrom=*/false);
    }
    return result;
  }
  int Link(int folder, const char* from, const char* to) override {
    Step();
    const int result = PosixFileOps().Link(folder, from, to);
    if (result == 0) {
      Move(from, to, /*keepFrom=*/true);
    }
    return result;
  }
  int Remove(int folder, const char* name) override {
    Step();
    const int result = PosixFileOps().Remove(folder, name);
    if (result == 0) {
      cachedNames_.erase(name);
      pending_.push_back([name = std::string(name)](auto& names) { names.erase(name); });
    }
    return result;
  }
  int FlushFolder(int folder) override {
    Step();
    const int result = PosixFileOps().FlushFolder(folder);
    if (result == 0) {
      durableNames_ = cachedNames_;
      pending_.clear();
    }
    return result;
  }

 private:
  using Bytes = std::vector<std::byte>;
  struct Inode {
    Bytes durable;
    Bytes cached;
  };

  static void WriteFile(const std::filesystem::path& file, const Bytes& bytes) {
    WriteFileBytes(file, bytes);
    std::filesystem::permissions(
        file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }

  // What a file holds after the crash: its flushed bytes, and of the rest nothing, all of it, a
  // prefix of it, or only its length (the metadata landed, the data did not).
  static Bytes AfterCrash(const Inode& inode, std::mt19937& random) {
    Bytes bytes = inode.durable;
    if (inode.cached == bytes) {
      return bytes;
    }
    // Files are only ever written from their start on, so the cache extends the durable bytes.
    const std::size_t extra = inode.cached.size() - std::min(inode.cached.size(), bytes.size());
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
      case 0:
        return bytes;
      case 1:
        return inode.cached;
      case 2: {
        const auto keep = std::uniform_int_distribution<std::size_t>(0, extra)(random);
        Bytes part = inode.cached;
        part.resize(bytes.size() + keep);
        return part;
      }
      default:
        bytes.resize(inode.cached.size(), std::byte{0});
        return bytes;
    }
  }

  void Step() {
    if (crashed_ || (crashAt_ && operations_ == *crashAt_)) {
      crashed_ = true;
      throw PowerLoss{};
    }
    ++operations_;
  }

  int NewInode() {
    inodes_.emplace_back();
    return static_cast<int>(inodes_.size()) - 1;
  }

  void Move(const char* from, const char* to, bool keepFrom) {
    const int inode = cachedNames_.at(from);
    cachedNames_[to] = inode;
    if (!keepFrom) {
      cachedNames_.erase(from);
    }
    pending_.push_back(
        [from = std::string(from), to = std::string(to), inode, keepFrom](auto& names) {
          names[to] = inode;
          if (!keepFrom) {
            names.erase(from);
          }
        });
  }

  void CloseOpenFiles() {
    for (const auto& [fd, inode] : openFiles_) {
      ::close(fd);
    }
    openFiles_.clear();
  }

  std::filesystem::path folder_;
  std::vector<Inode> inodes_;
  std::map<std::string, int> cachedNames_;
  std::map<std::string, int> durableNames_;
  // Folder changes since the last folder flush, in order.
  std::vector<std::function<void(std::map<std::string, int>&)>> pending_;
  std::map<int, int> openFiles_;  // descriptor -> inode
  std::optional<int> crashAt_;
  int operations_ = 0;
  bool crashed_ = false;
};

}  // namespace quindle::testing
