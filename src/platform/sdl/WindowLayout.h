#pragma once

namespace quindle {

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The window's first size: 450 x 800, shrunk to nine tenths of the usable screen where that is
// smaller, keeping the canvas's 9:16 shape.
WindowSize InitialWindowSize(int usableWidth, int usableHeight);

}  // namespace quindle
