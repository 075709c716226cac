#pragma once

#include <filesystem>

#include "platform/Math.h"
#include "platform/sdl/PixelImage.h"

namespace quindle {

enum class MouseButton { Left, Right, Back };
enum class WindowKey { Escape, F11, F12, AltEnter, Space };

// What a test or a scripted run may do to a running window between frames (see
// WindowOptions::afterFrame). Input is posted as the system would deliver it and reaches the
// game in the next frame.
class WindowProbe {
 public:
  virtual ~WindowProbe() = default;

  // The window's size in window coordinates, the ones mouse positions are given in.
  virtual Vec2 Size() const = 0;
  virtual void Resize(int width, int height) = 0;

  virtual void Click(Vec2 windowPoint, MouseButton button = MouseButton::Left) = 0;
  // A finger on a touch screen, with the mouse press the system makes up for it.
  virtual void Touch(Vec2 windowPoint) = 0;
  virtual void Press(WindowKey key) = 0;
  // As if the player closed the window.
  virtual void Close() = 0;
  // As if the window were hidden (minimised, on another workspace) and shown again.
  virtual void Hide() = 0;
  virtual void Show() = 0;
  virtual bool FullScreen() const = 0;
  // How many frames the window has shown so far.
  virtual int Presented() const = 0;

  // What the window shows in this turn's frame, letterbox included (drawn for the asking in a
  // turn that drew none).
  virtual PixelImage Pixels() = 0;
  virtual void SavePicture(const std::filesystem::path& file) = 0;
};

}  // namespace quindle
