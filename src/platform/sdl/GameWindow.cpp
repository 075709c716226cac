/*
 * Opens the game's window and a renderer that works in canvas units, throwing SdlError when either
 * cannot be had. The window comes first, as the renderer is made for it.
 */
#include "platform/sdl/GameWindow.h"

#include "platform/Canvas.h"
#include "platform/sdl/SdlError.h"
#include "platform/sdl/WindowLayout.h"

namespace quindle {

namespace {

constexpr int kMinimumWidth = 180;
constexpr int kMinimumHeight = 320;

}  // namespace

WindowPtr OpenGameWindow(const std::string& title) {
  // Stays zero if the display cannot be asked, so InitialWindowSize must cope with 0 by 0.
  SDL_Rect usable{0, 0, 0, 0};
  SDL_GetDisplayUsableBounds(0, &usable);
  WindowSize size = InitialWindowSize(usable.w, usable.h);
  WindowPtr window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    size.width, size.height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    ThrowSdlError("cannot open the window");
  }
  SDL_SetWindowMinimumSize(window.get(), kMinimumWidth, kMinimumHeight);
  return window;
}

RendererPtr OpenGameRenderer(SDL_Window* window) {
  RendererPtr renderer(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) {
    // No flags: SDL may pick any driver, its software one included.
    renderer.reset(SDL_CreateRenderer(window, -1, 0));
  }
  if (!renderer) {
    ThrowSdlError("cannot draw in the window");
  }
  // From here on draw coordinates are canvas units, whatever the window's size.
  if (SDL_RenderSetLogicalSize(renderer.get(), static_cast<int>(Canvas::kWidth),
                               static_cast<int>(Canvas::kHeight)) != 0) {
    ThrowSdlError("cannot fit the canvas to the window");
  }
  return renderer;
}

}  // namespace quindle
