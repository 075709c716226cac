#pragma once

namespace quindle {

// Holds SDL2_ttf initialised for its lifetime. The library counts these, so several holders may
// live side by side.
class TtfLibrary {
 public:
  // Throws SdlError when the library cannot start.
  TtfLibrary();
  ~TtfLibrary();
  TtfLibrary(const TtfLibrary&) = delete;
  TtfLibrary& operator=(const TtfLibrary&) = delete;
};

}  // namespace quindle
