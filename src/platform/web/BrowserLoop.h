#pragma once

#include <cstdint>
#include <memory>

#include "platform/sdl/Window.h"

namespace quindle {

class Engine;
class WindowLoop;

// The window's frames under the browser's own loop: one turn of the window loop an animation
// frame, the page never blocked between them. Game time and drawing follow the desktop's rules
// (the real clock, clamped; drawn only when something changed; still while the page is hidden);
// how long each turn took is handed to the page (quindlePage.frame).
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

  std::unique_ptr<WindowLoop> loop_;
};

}  // namespace quindle
