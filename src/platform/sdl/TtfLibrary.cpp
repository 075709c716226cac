/*
 * Pairs each successful TTF_Init with one TTF_Quit; a failed start throws, so no quit follows.
 */
#include "platform/sdl/TtfLibrary.h"

#include <SDL_ttf.h>

#include "platform/sdl/SdlError.h"

namespace quindle {

TtfLibrary::TtfLibrary() {
  if (TTF_Init() != 0) {
    ThrowSdlError("cannot start SDL2_ttf");
  }
}

TtfLibrary::~TtfLibrary() {
  TTF_Quit();
}

}  // namespace quindle
