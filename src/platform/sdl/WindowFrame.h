#pragma once

#include <cstdint>
#include <memory>

#include "platform/sdl/Window.h"

namespace quindle {

class Engine;

// The open window and one frame of its loop: the events since the last frame, the engine's
// frame, drawing and presenting. The desktop loop runs it on its own clock; the browser runs it
// once an animation frame. Throws NoDisplayError when there is no display, SdlError when the
// window cannot be set up.
class WindowFrame {
 public:
  WindowFrame(Engine& engine, const WindowOptions& options);
  ~WindowFrame();
  WindowFrame(const WindowFrame&) = delete;
  WindowFrame& operator=(const WindowFrame&) = delete;

  // Runs one frame of `deltaMicros` of game time. False when the window was closed (then no
  // frame ran) or the game quit in this frame.
  bool Run(std::int64_t deltaMicros);

 private:
  class Parts;
  Engine& engine_;
  const WindowOptions& options_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace quindle
