/*
 * Opens the game's window where it was last or centred, gives it an icon, and makes the renderer
 * that scales the canvas to it. The window comes first, since the icon and the renderer are both
 * attached to it. Failing to get a window or a renderer throws, while a bad icon is only logged.
 */
#include "platform/sdl/GameWindow.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/DebugLog.h"
#include "platform/sdl/SdlError.h"
#include "platform/sdl/WindowLayout.h"

namespace quindle {

namespace {

constexpr int kMinimumWidth = 180;
constexpr int kMinimumHeight = 320;
constexpr int kIconSide = 256;

// The usable area of the display that holds the rectangle's centre; none when it lies on no
// display (a monitor unplugged since).
std::optional<SDL_Rect> UsableBoundsAround(const SDL_Rect& rect) {
  // The centre decides, so a window across two displays counts as on the one holding its middle: x
  // 1800 and width 400 give 2000, which lies on a display starting at 1920.
  const SDL_Point centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&centre, &bounds)) {
      SDL_Rect usable{};
      return SDL_GetDisplayUsableBounds(i, &usable) == 0 ? usable : bounds;
    }
  }
  return std::nullopt;
}

// Where the window opens and how large: as remembered when that still lies on a display, at
// most as large as its usable area; otherwise centred at the first size.
SDL_Rect OpeningRect(const std::optional<WindowGeometry>& geometry) {
  if (geometry) {
    SDL_Rect rect{geometry->x, geometry->y, geometry->width, geometry->height};
    if (auto usable = UsableBoundsAround(rect)) {
      // The inner max keeps the upper limit from falling below the lower one, which std::clamp
      // does not allow. A remembered height of 1400 on a usable 1040 becomes 1040; the position is
      // left as it was.
      rect.w = std::clamp(rect.w, kMinimumWidth, std::max(kMinimumWidth, usable->w));
      rect.h = std::clamp(rect.h, kMinimumHeight, std::max(kMinimumHeight, usable->h));
      return rect;
    }
  }
  SDL_Rect usable{0, 0, 0, 0};
  SDL_GetDisplayUsableBounds(0, &usable);
  WindowSize size = InitialWindowSize(usable.w, usable.h);
  return {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
          size.width, size.height};
}

}  // namespace

WindowPtr OpenGameWindow(const std::string& title, const std::optional<WindowGeometry>& geometry) {
  const SDL_Rect rect = OpeningRect(geometry);
  WindowPtr window(SDL_CreateWindow(title.c_str(), rect.x, rect.y, rect.w, rect.h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    ThrowSdlError("cannot open the window");
  }
  SDL_SetWindowMinimumSize(window.get(), kMinimumWidth, kMinimumHeight);
  // Full screen is switched on after the window exists at its ordinary size, so leaving it has a
  // size to go back to.
  if (geometry && geometry->fullScreen) {
    SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  return window;
}

void SetWindowIcon(SDL_Window* window, const std::filesystem::path& picture, DebugLog& log) {
  RwPtr file(SDL_RWFromFile(picture.c_str(), "rb"));
  SurfacePtr icon;
  if (file) {
    // The 0 leaves the stream open for RwPtr to close.
    icon.reset(picture.extension() == ".svg" ? IMG_LoadSizedSVG_RW(file.get(), kIconSide, kIconSide)
                                             : IMG_Load_RW(file.get(), 0));
  }
  if (!icon) {
    log.Warning("the window's icon " + picture.string() + " cannot be read (" + SDL_GetError() +
                ")");
    return;
  }
  // SDL copies the pixels, so the surface may go when this returns.
  SDL_SetWindowIcon(window, icon.get());
}

RendererPtr OpenGameRenderer(SDL_Window* window) {
  RendererPtr renderer(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) {
    // Without flags SDL may pick any driver, its software one included.
    renderer.reset(SDL_CreateRenderer(window, -1, 0));
  }
  if (!renderer) {
    ThrowSdlError("cannot draw in the window");
  }
  if (SDL_RenderSetLogicalSize(renderer.get(), static_cast<int>(Canvas::kWidth),
                               static_cast<int>(Canvas::kHeight)) != 0) {
    ThrowSdlError("cannot fit the canvas to the window");
  }
  return renderer;
}

}  // namespace quindle
