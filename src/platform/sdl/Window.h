#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/sdl/RenderSettings.h"
#include "platform/sdl/WindowProbe.h"

namespace quindle {

class Engine;

// There is no display to open a window on. The message says so in one line and points to
// --headless.
class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  RenderSettings render;
  std::string title = "Quindle";
  // Where F12 writes its timestamped screenshots.
  std::filesystem::path screenshotFolder = ".";
  // Called after each frame is drawn and before it is shown; tests and scripted runs drive the
  // window through it. Empty when a person plays.
  std::function<void(WindowProbe&)> afterFrame;
};

// Opens the portrait window and runs the engine on the real clock until the window is closed or
// the game quits: the 720 x 1280 canvas is scaled to fit the window and letterboxed; a left
// click or a finger is a tap at that canvas point; Escape and the mouse's back button are the
// device back key; F12 writes a screenshot of the canvas. Returns the exit code (0). Throws
// NoDisplayError when there is no display, SdlError when the window cannot be set up.
int RunWindow(Engine& engine, const WindowOptions& options);

}  // namespace quindle
