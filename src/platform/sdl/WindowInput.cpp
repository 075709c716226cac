/*
 * Sorts SDL events into two kinds of result. Taps and the back and Escape keys are queued on the
 * engine at once, while requests that concern the window are only noted in flags. The frame loop
 * feeds in its events through Handle and then collects the flags with the Take methods, each of
 * which clears its own flag. The close request has no such method and stays set once made.
 */
#include "platform/sdl/WindowInput.h"

#include <utility>

#include "platform/Canvas.h"
#include "platform/Engine.h"

namespace quindle {

void WindowInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      HandleMouse(event.button);
      break;
    case SDL_FINGERDOWN:
      // Finger positions are fractions, so they are scaled to the canvas pixels that Tap expects
      // and mouse events already carry.
      Tap(event.tfinger.x * Canvas::kWidth, event.tfinger.y * Canvas::kHeight);
      break;
    case SDL_KEYDOWN:
      HandleKey(event.key);
      break;
    case SDL_WINDOWEVENT:
      // Joined with the earlier value, so that a later window event of another kind, such as a
      // focus change, does not wipe out a redraw still waiting to be taken.
      redrawRequested_ = redrawRequested_ || event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                         event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                         event.window.event == SDL_WINDOWEVENT_SHOWN ||
                         event.window.event == SDL_WINDOWEVENT_RESTORED;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      redrawRequested_ = true;
      break;
    default:
      break;
  }
}

bool WindowInput::TakeScreenshotRequest() {
  // Reads and clears in one step; several presses between two calls therefore count as one
  // request.
  return std::exchange(screenshotRequested_, false);
}

bool WindowInput::TakeFullScreenRequest() {
  return std::exchange(fullScreenRequested_, false);
}

bool WindowInput::TakeHotSpotRequest() {
  return std::exchange(hotSpotRequested_, false);
}

bool WindowInput::TakeRedrawRequest() {
  return std::exchange(redrawRequested_, false);
}

void WindowInput::Escape() {
  if (escapeIsBackKey_) {
    engine_.QueueBackKey();
  } else {
    engine_.QueueEscapeKey();
  }
}

void WindowInput::HandleMouse(const SDL_MouseButtonEvent& button) {
  // A touch screen sends each finger twice, once as a finger and once as a made-up mouse
  // press; the finger is the one that counts.
  if (button.which == SDL_TOUCH_MOUSEID) {
    return;
  }
  if (button.button == SDL_BUTTON_LEFT) {
    Tap(static_cast<float>(button.x), static_cast<float>(button.y));
  } else if (button.button == SDL_BUTTON_X1) {
    Escape();
  }
}

void WindowInput::HandleKey(const SDL_KeyboardEvent& key) {
  // A held key sends repeated presses; without this, holding F11 would request the switch again
  // and again.
  if (key.repeat != 0) {
    return;
  }
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
      Escape();
      break;
    case SDLK_AC_BACK:
      engine_.QueueBackKey();
      break;
    case SDLK_F12:
      screenshotRequested_ = true;
      break;
    case SDLK_F11:
      fullScreenRequested_ = true;
      break;
    case SDLK_SPACE:
      hotSpotRequested_ = true;
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      // Enter counts only with Alt held, and a plain Enter leaves a request already made by F11 in
      // place.
      fullScreenRequested_ = fullScreenRequested_ || (key.keysym.mod & KMOD_ALT) != 0;
      break;
    default:
      break;
  }
}

void WindowInput::Tap(float canvasX, float canvasY) {
  // A click on the letterbox lands on no canvas point.
  if (canvasX < 0 || canvasX > Canvas::kWidth || canvasY < 0 || canvasY > Canvas::kHeight) {
    return;
  }
  engine_.QueueTap(Canvas::FromScreen({canvasX, canvasY}));
}

}  // namespace quindle
