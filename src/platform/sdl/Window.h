#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/sdl/RenderSettings.h"
#include "platform/sdl/WindowGeometry.h"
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
  // Where F12 writes its timestamped screenshots (made when missing); empty: F12 writes none and
  // says so in the log.
  std::filesystem::path screenshotFolder;
  // The window's icon (an SVG or a bitmap); the system's when empty.
  std::filesystem::path icon;
  // Where the window stood when it was closed last, and a place to keep that when it closes.
  std::optional<WindowGeometry> geometry;
  std::function<void(const WindowGeometry&)> keepGeometry;
  // Called once the first frame has been shown: what may wait for it (the sound device) starts
  // from here, off the path to it, and not while SDL makes the window.
  std::function<void()> firstFrameShown;
  // The Android platform: Escape is the device back key instead of the desktop's Escape.
  bool escapeIsBackKey = false;
  // Called after each turn of the loop, before a frame drawn in it is shown (also in turns in
  // which no frame ran, while the window is hidden); tests and scripted runs drive the window
  // through it. Empty when a person plays.
  std::function<void(WindowProbe&)> afterFrame;
};

// Opens the portrait window and runs the engine on the real clock until the window is closed or
// the game quits: the 720 x 1280 canvas is scaled to fit the window and letterboxed; a left
// click or a finger is a tap at that canvas point; Escape and the mouse's back button are the
// Escape key (the device back key on the Android platform); F11 and Alt+Enter switch full screen
// on and off; F12 writes a screenshot of the canvas. A frame is drawn only when something in
// it changed, and none while the window is hidden or minimised, when the game's clock stands
// still. Returns the exit code (0). Throws NoDisplayError when there is no display, SdlError
// when the window cannot be set up.
int RunWindow(Engine& engine, const WindowOptions& options);

}  // namespace quindle
