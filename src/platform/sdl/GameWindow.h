#pragma once

#include <string>

#include "platform/sdl/SdlPointers.h"

namespace quindle {

// The portrait window as the game opens it: resizable, sized to fit the display's usable area.
// Throws SdlError when it cannot be opened.
WindowPtr OpenGameWindow(const std::string& title);

// A renderer drawing the canvas scaled to fit the window, letterboxed; accelerated and waiting
// for the display where there is one, else SDL's software renderer. Throws SdlError when there
// is none.
RendererPtr OpenGameRenderer(SDL_Window* window);

}  // namespace quindle
