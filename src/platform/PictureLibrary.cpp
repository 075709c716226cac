/*
 * Keeps one picture per name in a map behind a mutex, so that equal names give the same address.
 */
#include "platform/PictureLibrary.h"

namespace quindle {

PictureHandle PictureLibrary::Intern(std::string_view name) {
  std::lock_guard lock(mutex_);
  // The map's transparent comparison looks up the string_view directly; strings are built only for
  // a new name.
  auto it = pictures_.find(name);
  if (it == pictures_.end()) {
    it = pictures_.emplace(std::string(name), std::make_unique<Picture>(std::string(name))).first;
  }
  return it->second.get();
}

PictureHandle PictureLibrary::Find(std::string_view name) const {
  std::lock_guard lock(mutex_);
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : it->second.get();
}

}  // namespace quindle
