#pragma once

#include <string>

namespace quindle {

// A picture asset, addressed by its file name under content/pictures. Pictures are interned by
// the PictureLibrary, so two uses of one name are the same object and scripts compare pictures
// by identity. Decoding belongs to the window's renderer, which does it lazily.
class Picture {
 public:
  explicit Picture(std::string name) : name_(std::move(name)) {}
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

// Pictures are assets that outlive every scene, so a plain pointer is a safe handle; nullptr
// means "no picture".
using PictureHandle = const Picture*;

}  // namespace quindle
