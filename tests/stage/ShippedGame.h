#pragma once

// The shipped game run in this process as the headless driver runs it, with the window's
// renderer beside it, so that a test can drive it command by command and look at every frame.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/HeadlessDriver.h"
#include "app/Json.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/PixelImage.h"
#include "support/TempFolder.h"

namespace quindle {
class Node;
}

namespace quindle::testing {

// A rectangle of the canvas in pixels from its top-left corner, as screenshots and `tapxy` use.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;  // one past the last column
  int bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Contains(const PixelBox& o) const {
    return left <= o.left && top <= o.top && o.right <= right && o.bottom <= bottom;
  }
};

// A node's rectangle on the canvas, in pixels.
PixelBox CanvasPixels(const Node& node);

// The room view's part of the canvas: between the top bar and the item bar.
inline constexpr PixelBox kRoomView{0, 100, 720, 1000};

// The bounding box of the pixels of `area` in which two drawings differ.
PixelBox Difference(const PixelImage& a, const PixelImage& b, const PixelBox& area);

// Whether two drawings are the same in `area`.
bool SameIn(const PixelImage& a, const PixelImage& b, const PixelBox& area);

class ShippedGame {
 public:
  // A fresh install of the main scene, in English, online, with ads that fill.
  ShippedGame();
  ~ShippedGame();

  // Answers one driver command; throws when the command fails.
  Json Do(const std::string& command);
  // The frame as the window would draw it now.
  PixelImage Draw();
  // The items in the bar, by name ("Item005").
  std::vector<std::string> Items();
  Engine& GetEngine() { return setup_->GetEngine(); }

 private:
  TempFolder save_;
  std::unique_ptr<GameSetup> setup_;
  std::unique_ptr<HeadlessDriver> driver_;
  std::unique_ptr<OffscreenRenderer> renderer_;
};

}  // namespace quindle::testing
