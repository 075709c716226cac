#pragma once

#include <cstdint>
#include <memory>

#include "platform/sdl/FramePacer.h"
#include "platform/sdl/Window.h"

namespace quindle {

class Engine;
class WindowFrame;

// The window's frames under the browser's own loop: one frame an animation frame, the page never
// blocked between them. Each frame's game time is the real time since the last one, clamped as
// on the desktop; how long each frame took to run is handed to the page (quindlePage.frame).
class BrowserLoop {
 public:
  // Opens the canvas's window; `engine` and `options` must outlive the loop.
  BrowserLoop(Engine& engine, const WindowOptions& options);
  ~BrowserLoop();
  BrowserLoop(const BrowserLoop&) = delete;
  BrowserLoop& operator=(const BrowserLoop&) = delete;

  // Hands the loop to the browser and returns; the loop must stay alive as long as the page.
  void Start();

 private:
  static void RunFrame(void* loop);

  std::unique_ptr<WindowFrame> frame_;
  FramePacer pacer_;
};

}  // namespace quindle
