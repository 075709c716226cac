/*
 * Loops one frame per turn, waiting on the pacer between turns, until the frame reports the end.
 */
#include "platform/sdl/Window.h"

#include "platform/sdl/FramePacer.h"
#include "platform/sdl/WindowFrame.h"

namespace quindle {

int RunWindow(Engine& engine, const WindowOptions& options) {
  WindowFrame frame(engine, options);
  FramePacer pacer;
  while (frame.Run(pacer.NextDelta())) {
    pacer.Wait();
  }
  return 0;
}

}  // namespace quindle
