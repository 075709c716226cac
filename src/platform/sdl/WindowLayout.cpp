/*
 * Takes the smallest of the preferred height and the two screen limits, then derives the width
 * from it.
 */
#include "platform/sdl/WindowLayout.h"

#include <algorithm>

#include "platform/Canvas.h"

namespace quindle {

namespace {
constexpr float kPreferredHeight = 800;
constexpr float kScreenShare = 0.9f;
}  // namespace

WindowSize InitialWindowSize(int usableWidth, int usableHeight) {
  const float aspect = Canvas::kWidth / Canvas::kHeight;
  float height = kPreferredHeight;
  // A zero or negative size keeps the preferred height. A usable 1280 x 720 gives height 648 and
  // width 364, cut down from 364.5.
  if (usableWidth > 0 && usableHeight > 0) {
    height = std::min({height, static_cast<float>(usableHeight) * kScreenShare,
                       static_cast<float>(usableWidth) * kScreenShare / aspect});
  }
  return {static_cast<int>(height * aspect), static_cast<int>(height)};
}

}  // namespace quindle
