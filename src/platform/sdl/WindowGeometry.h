#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quindle {

// Where the window stood and how big it was when windowed, and whether it was full screen, as
// remembered between runs. Stored as one line, "X Y WIDTH HEIGHT FULLSCREEN" in decimal, the last
// 0 or 1 ("120 80 450 800 0").
struct WindowGeometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool fullScreen = false;
  friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

std::string EncodeWindowGeometry(const WindowGeometry& geometry);
// nullopt for anything but that one line with a size of at least 1 x 1 and at most 65535 a side.
std::optional<WindowGeometry> DecodeWindowGeometry(std::string_view text);

}  // namespace quindle
