#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/Picture.h"

namespace quindle {

// Interns pictures by name for the lifetime of the engine.
class PictureLibrary {
 public:
  // The one picture with this name, created on first use.
  PictureHandle Intern(std::string_view name);
  // The picture if it was interned before, else nullptr.
  PictureHandle Find(std::string_view name) const;

 private:
  mutable std::mutex mutex_;  // scene files are prepared on a loader thread
  std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures_;
};

}  // namespace quindle
