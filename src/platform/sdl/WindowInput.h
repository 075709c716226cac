#pragma once

#include <SDL.h>

namespace quindle {

class Engine;

// Turns the window's events into the engine's input. The renderer has already mapped mouse and
// finger positions onto its logical size, the canvas: a mouse position is in canvas pixels, a
// finger's is a fraction of the canvas (clamped to its edge when it lands on the letterbox).
//
// On the desktop Escape and the mouse's back button are the Escape key, which closes what lies
// on top; with `escapeIsBackKey` (the Android platform) they are the device back key. Android's
// own back key is always the back key.
class WindowInput {
 public:
  WindowInput(Engine& engine, bool escapeIsBackKey)
      : engine_(engine), escapeIsBackKey_(escapeIsBackKey) {}

  void Handle(const SDL_Event& event);

  bool CloseRequested() const { return closeRequested_; }
  // Whether F12 went down since the previous call.
  bool TakeScreenshotRequest();
  // Whether F11 or Alt+Enter went down since the previous call.
  bool TakeFullScreenRequest();
  // Whether Space (the hot-spot aid) went down since the previous call.
  bool TakeHotSpotRequest();
  // Whether the window was uncovered, resized or otherwise needs drawing again.
  bool TakeRedrawRequest();

 private:
  void HandleMouse(const SDL_MouseButtonEvent& button);
  void HandleKey(const SDL_KeyboardEvent& key);
  void Tap(float canvasX, float canvasY);
  void Escape();

  Engine& engine_;
  bool escapeIsBackKey_;
  bool fullScreenRequested_ = false;
  bool hotSpotRequested_ = false;
  bool redrawRequested_ = false;
  bool closeRequested_ = false;
  bool screenshotRequested_ = false;
};

}  // namespace quindle
