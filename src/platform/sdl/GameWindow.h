#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/sdl/SdlPointers.h"
#include "platform/sdl/WindowGeometry.h"

namespace quindle {

class DebugLog;

// The portrait window as the game opens it: resizable, where and as large as it was last
// (`geometry`, when it still fits on a display), otherwise centred and sized to fit the
// display's usable area; full screen when it was. Throws SdlError when it cannot be opened.
WindowPtr OpenGameWindow(const std::string& title,
                         const std::optional<WindowGeometry>& geometry = std::nullopt);

// Gives the window its icon from a picture file (SVG drawn at 256 x 256, or a bitmap); a
// picture that cannot be read is logged and the window keeps the system's icon.
void SetWindowIcon(SDL_Window* window, const std::filesystem::path& picture, DebugLog& log);

// A renderer drawing the canvas scaled to fit the window, letterboxed; accelerated and waiting
// for the display where there is one, else SDL's software renderer. Throws SdlError when there
// is none.
RendererPtr OpenGameRenderer(SDL_Window* window);

}  // namespace quindle
