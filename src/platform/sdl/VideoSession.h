#pragma once

#include "platform/sdl/SdlSubsystem.h"

namespace quindle {

// SDL's video subsystem, started for a window a person can see. Without a display SDL would
// fall back to a driver that draws nowhere, so unless SDL_VIDEODRIVER names a driver on purpose
// (tests use "dummy"), a missing DISPLAY and WAYLAND_DISPLAY, or only such a driver, is an error.
class VideoSession {
 public:
  // Throws NoDisplayError.
  VideoSession();

 private:
  static SdlSubsystem Start();

  SdlSubsystem video_;
};

}  // namespace quindle
