#pragma once

#include <functional>
#include <string>

#include "platform/save/SaveFileOps.h"

namespace quindle {

// The save folder's durability in a browser. The folder lives in emscripten's file system in
// memory, over a mount that IndexedDB keeps: after every commit the folder is copied to
// IndexedDB, one copy at a time (a commit during a copy is taken by one more copy after it), and
// a commit is durable once a copy that started after it has completed. Where IndexedDB cannot be
// used (a private window, no quota left) the game plays from memory; the page and the browser's
// console say so. The page sees the state as quindlePage.storage: "loading", "durable",
// "syncing" or "memory".
class BrowserStorage {
 public:
  // Mounts IndexedDB's copy at `folder` (an absolute path) and reads it in, then calls `ready`
  // with whether that worked. Returns at once; `ready` runs later, on the main thread.
  static void Open(const std::string& folder, std::function<void(bool)> ready);
  // Starts a copy of the mount to IndexedDB (or queues one behind the copy under way).
  static void Sync();
};

// The save folder's file operations with a copy to IndexedDB after each flush of the folder,
// the last step of every commit. Everything else goes to `real` unchanged.
class SyncingFileOps final : public SaveFileOps {
 public:
  explicit SyncingFileOps(SaveFileOps& real = PosixFileOps()) : real_(real) {}

  int CreateTemp(int folder, const char* name) override { return real_.CreateTemp(folder, name); }
  std::ptrdiff_t Write(int fd, const std::byte* data, std::size_t size) override {
    return real_.Write(fd, data, size);
  }
  int Flush(int fd) override { return real_.Flush(fd); }
  int Close(int fd) override { return real_.Close(fd); }
  int Rename(int folder, const char* from, const char* to) override {
    return real_.Rename(folder, from, to);
  }
  int Link(int folder, const char* from, const char* to) override {
    return real_.Link(folder, from, to);
  }
  int Remove(int folder, const char* name) override { return real_.Remove(folder, name); }
  int FlushFolder(int folder) override;

 private:
  SaveFileOps& real_;
};

}  // namespace quindle
