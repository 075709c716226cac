#pragma once

#include <memory>

namespace quindle {

class Engine;
struct WindowOptions;

// The window's frame loop, one turn at a time, so that a browser's own loop can drive it as well
// as RunWindow's. Opening it opens the window (NoDisplayError, SdlError as RunWindow).
class WindowLoop {
 public:
  WindowLoop(Engine& engine, const WindowOptions& options);
  ~WindowLoop();
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  // One turn: the window's events, then, unless the window is hidden or minimised (the game's
  // clock then stands still), one frame of the game on the real clock, drawn and shown when
  // anything in it changed. False once the window was closed or the game quit; the window's
  // geometry has then been handed to WindowOptions::keepGeometry.
  bool RunOneFrame();
  // Waits for input, or until the next frame is due: the next 60 Hz frame while anything moves,
  // otherwise the game's next timed step, at most a tenth of a second.
  void WaitForNextFrame();
  // How many frames were shown.
  int Presented() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace quindle
