/*
 * Pairs each successful start with one quit on the same flags; a failed start throws, so its
 * destructor never runs.
 */
#include "platform/sdl/SdlSubsystem.h"

#include <SDL.h>

#include "platform/sdl/SdlError.h"

namespace quindle {

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags_(flags) {
  if (SDL_InitSubSystem(flags) != 0) {
    ThrowSdlError("cannot start SDL");
  }
}

SdlSubsystem::~SdlSubsystem() {
  SDL_QuitSubSystem(flags_);
}

}  // namespace quindle
