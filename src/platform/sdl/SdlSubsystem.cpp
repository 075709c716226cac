#include "platform/sdl/SdlSubsystem.h"

#include <SDL.h>

#include "platform/sdl/SdlError.h"

namespace quindle {

namespace {

// SDL's own state is one for the process, and so is the lock that keeps its starts apart.
std::recursive_mutex& StartsMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

}  // namespace

std::unique_lock<std::recursive_mutex> SdlSubsystem::LockStarts() {
  return std::unique_lock<std::recursive_mutex>(StartsMutex());
}

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags_(flags) {
  const std::lock_guard<std::recursive_mutex> lock(StartsMutex());
  if (SDL_InitSubSystem(flags) != 0) {
    ThrowSdlError("cannot start SDL");
  }
}

SdlSubsystem::~SdlSubsystem() {
  const std::lock_guard<std::recursive_mutex> lock(StartsMutex());
  SDL_QuitSubSystem(flags_);
}

}  // namespace quindle
