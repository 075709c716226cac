#pragma once

#include <SDL.h>

namespace quindle {

class Engine;

// Turns the window's events into the engine's input. The renderer has already mapped mouse and
// finger positions onto its logical size, the canvas: a mouse position is in canvas pixels, a
// finger's is a fraction of the canvas (clamped to its edge when it lands on the letterbox).
class WindowInput {
 public:
  explicit WindowInput(Engine& engine) : engine_(engine) {}

  void Handle(const SDL_Event& event);

  bool CloseRequested() const { return closeRequested_; }
  // Whether F12 went down since the previous call.
  bool TakeScreenshotRequest();

 private:
  void HandleMouse(const SDL_MouseButtonEvent& button);
  void HandleKey(const SDL_KeyboardEvent& key);
  void Tap(float canvasX, float canvasY);

  Engine& engine_;
  bool closeRequested_ = false;
  bool screenshotRequested_ = false;
};

}  // namespace quindle
