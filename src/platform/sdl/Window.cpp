#include "platform/sdl/Window.h"

#include "platform/sdl/WindowLoop.h"

namespace quindle {

int RunWindow(Engine& engine, const WindowOptions& options) {
  WindowLoop loop(engine, options);
  while (loop.RunOneFrame()) {
    loop.WaitForNextFrame();
  }
  return 0;
}

}  // namespace quindle
