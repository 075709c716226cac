#include "platform/sdl/VideoSession.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/BuildInfo.h"
#include "platform/sdl/SdlError.h"
#include "platform/sdl/Window.h"

namespace quindle {

namespace {

constexpr const char* kHint = "; run quindle --headless to play without a window";

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  // A variable set to an empty string counts as unset.
  return value != nullptr && *value != '\0';
}

bool DrawsNowhere(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy";
}

}  // namespace

VideoSession::VideoSession() : video_(Start()) {
  const char* driver = SDL_GetCurrentVideoDriver();
  // The null test must come before DrawsNowhere, because a string_view cannot be built from a null
  // pointer.
  if (!IsSet("SDL_VIDEODRIVER") && (driver == nullptr || DrawsNowhere(driver))) {
    throw NoDisplayError(std::string("no display to open a window on (SDL found only its '") +
                         (driver != nullptr ? driver : "none") + "' video driver)" + kHint);
  }
}

SdlSubsystem VideoSession::Start() {
  if (!IsSet("SDL_VIDEODRIVER") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    throw NoDisplayError(
        std::string("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)") +
        kHint);
  }
  // SDL reads the window's class when its video starts. Docks join a window to its menu entry
  // by it: on X11 by the entry's StartupWMClass, on Wayland by the entry's file name. A class the
  // user set is kept.
  {
    const auto lock = SdlSubsystem::LockStarts();
    ::setenv("SDL_VIDEO_X11_WMCLASS", build_info::kWindowClass, 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", build_info::kApplicationId, 0);
  }
  try {
    return SdlSubsystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  } catch (const SdlError& e) {
    throw NoDisplayError(std::string("no display to open a window on (") + e.what() + ")" + kHint);
  }
}

}  // namespace quindle
