#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

#include <memory>

namespace quindle {

namespace {

using ReadyCallback = std::function<void(bool)>;

// page-library.js
extern "C" void quindle_storage_open(const char* folder, ReadyCallback* ready);
extern "C" void quindle_storage_sync();

}  // namespace

void BrowserStorage::Open(const std::string& folder, std::function<void(bool)> ready) {
  // Owned by the page's callback until it runs.
  quindle_storage_open(folder.c_str(), new ReadyCallback(std::move(ready)));
}

void BrowserStorage::Sync() {
  quindle_storage_sync();
}

int SyncingFileOps::FlushFolder(int folder) {
  const int result = real_.FlushFolder(folder);
  if (result == 0) {
    BrowserStorage::Sync();
  }
  return result;
}

}  // namespace quindle

// Called by the page when the storage has been read in.
extern "C" EMSCRIPTEN_KEEPALIVE void quindle_web_storage_ready(quindle::ReadyCallback* ready,
                                                               int ok) {
  std::unique_ptr<quindle::ReadyCallback> owned(ready);
  (*owned)(ok != 0);
}
