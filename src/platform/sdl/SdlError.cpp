/*
 * Composes the exception's message from the caller's words and SDL's last error, or "unknown
 * error" when SDL has recorded none.
 */
#include "platform/sdl/SdlError.h"

#include <SDL.h>

namespace quindle {

void ThrowSdlError(const std::string& what) {
  const char* reason = SDL_GetError();
  throw SdlError(what + ": " + (reason != nullptr && *reason != '\0' ? reason : "unknown error"));
}

}  // namespace quindle
