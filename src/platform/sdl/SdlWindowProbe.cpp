/*
 * Drives a window from code. Clicks, touches, keys and the close request become events pushed onto
 * SDL's queue, so they take effect only once the window's loop polls them, while size and
 * visibility calls go straight to the SDL window. Reading the picture runs the draw callback
 * first, then copies the renderer's output.
 */
#include "platform/sdl/SdlWindowProbe.h"

#include "platform/sdl/SurfaceIo.h"

namespace quindle {

namespace {

Uint8 SdlButton(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      return SDL_BUTTON_LEFT;
    case MouseButton::Right:
      return SDL_BUTTON_RIGHT;
    case MouseButton::Back:
      return SDL_BUTTON_X1;
  }
  return SDL_BUTTON_LEFT;
}

SDL_Keycode SdlKey(WindowKey key) {
  switch (key) {
    case WindowKey::Escape:
      return SDLK_ESCAPE;
    case WindowKey::F11:
      return SDLK_F11;
    case WindowKey::F12:
      return SDLK_F12;
    case WindowKey::AltEnter:
      return SDLK_RETURN;
    case WindowKey::Space:
      return SDLK_SPACE;
  }
  return SDLK_UNKNOWN;
}

// The touch device the probe's fingers come from.
constexpr SDL_TouchID kProbeTouch = 1;

}  // namespace

Vec2 SdlWindowProbe::Size() const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindowProbe::Resize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
}

void SdlWindowProbe::Click(Vec2 windowPoint, MouseButton button) {
  PushMouse(windowPoint, SdlButton(button), 0);
}

// A finger pair comes first, then a left click marked SDL_TOUCH_MOUSEID, the mark SDL gives mouse
// events it makes from touches, so a handler can tell the copy from a real click.
void SdlWindowProbe::Touch(Vec2 windowPoint) {
  PushFinger(windowPoint);
  PushMouse(windowPoint, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
}

void SdlWindowProbe::PushMouse(Vec2 windowPoint, Uint8 button, Uint32 which) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.button.type = type;
    event.button.windowID = SDL_GetWindowID(window_);
    event.button.which = which;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    // The cast drops the fraction: 10.9 becomes 10.
    event.button.x = static_cast<Sint32>(windowPoint.x);
    event.button.y = static_cast<Sint32>(windowPoint.y);
    SDL_PushEvent(&event);
  }
}

void SdlWindowProbe::PushFinger(Vec2 windowPoint) {
  Vec2 size = Size();
  for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.windowID = SDL_GetWindowID(window_);
    event.tfinger.touchId = kProbeTouch;
    event.tfinger.fingerId = 1;
    // SDL gives finger positions as fractions of the window: x = 90 in a window 360 wide is sent
    // as 0.25.
    event.tfinger.x = windowPoint.x / size.x;
    event.tfinger.y = windowPoint.y / size.y;
    event.tfinger.pressure = 1;
    SDL_PushEvent(&event);
  }
}

void SdlWindowProbe::Press(WindowKey key) {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event event{};
    event.key.type = type;
    event.key.windowID = SDL_GetWindowID(window_);
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = SdlKey(key);
    event.key.keysym.scancode = SDL_GetScancodeFromKey(SdlKey(key));
    // Alt+Enter is sent as Return with the left Alt modifier set; no separate Alt key events are
    // pushed.
    event.key.keysym.mod = key == WindowKey::AltEnter ? KMOD_LALT : KMOD_NONE;
    SDL_PushEvent(&event);
  }
}

void SdlWindowProbe::Close() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

void SdlWindowProbe::Hide() {
  SDL_HideWindow(window_);
}

void SdlWindowProbe::Show() {
  SDL_ShowWindow(window_);
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit too, so both kinds of full screen count.
bool SdlWindowProbe::FullScreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

PixelImage SdlWindowProbe::Pixels() {
  // Drawing must come before the read, because the renderer's back buffer is not guaranteed to
  // keep its contents after a present.
  draw_();
  return ToPixelImage(ReadRendererPixels(renderer_).get());
}

void SdlWindowProbe::SavePicture(const std::filesystem::path& file) {
  draw_();
  SavePng(ReadRendererPixels(renderer_).get(), file);
}

}  // namespace quindle
