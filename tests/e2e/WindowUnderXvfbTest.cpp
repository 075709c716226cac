#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "platform/Canvas.h"
#include "platform/Node.h"
#include "platform/Transform.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/Window.h"
#include "support/TempFolder.h"

namespace quindle {
namespace {

// Where a screen point of the canvas lands in a window of this size: the canvas is scaled to
// fit and centred.
Vec2 WindowPointOf(Vec2 screen, Vec2 windowSize) {
  float scale = std::min(windowSize.x / Canvas::kWidth, windowSize.y / Canvas::kHeight);
  Vec2 offset{(windowSize.x - Canvas::kWidth * scale) / 2,
              (windowSize.y - Canvas::kHeight * scale) / 2};
  return {offset.x + screen.x * scale, offset.y + screen.y * scale};
}

int Distance(const Rgba& a, const Rgba& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The mean colour of a small square of pixels around a point.
Rgba MeanAround(const PixelImage& image, Vec2 at) {
  int r = 0, g = 0, b = 0, n = 0;
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const Rgba& p = image.At(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
      r += p.r;
      g += p.g;
      b += p.b;
      ++n;
    }
  }
  return {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
          static_cast<std::uint8_t>(b / n), 255};
}

Node* ShownNode(Engine& engine, const char* name) {
  for (Node* n : engine.GetWorld().FindBySuffix(name)) {
    if (n->ActiveInHierarchy()) {
      return n;
    }
  }
  return nullptr;
}

// Runs under xvfb-run from ctest (see CMakeLists.txt); skipped where there is no display.
TEST(WindowUnderXvfb, OpensOnTheTitleScreenAndShowsTheStartButton) {
  if (std::getenv("DISPLAY") == nullptr) {
    GTEST_SKIP() << "no display; ctest runs this under xvfb-run";
  }
  testing::TempFolder folder;
  Options options = Options::Parse({"--save-dir", (folder.path() / "save").string(), "--ads",
                                    "nofill", "--content", QUINDLE_SOURCE_DIR "/content"});
  GameSetup setup(options, Presentation::Window);
  setup.Start();
  Engine& engine = setup.GetEngine();

  PixelImage shown;
  Vec2 windowSize;
  Vec2 startCentre;
  Vec2 startSize;
  int frames = 0;
  auto afterFrame = [&](WindowProbe& probe) {
    ++frames;
    Node* start = ShownNode(engine, "StartButton");
    // Let the title's fade-in finish before looking.
    if (start != nullptr && engine.Time().nowMicros > 2'000'000 && shown.width == 0) {
      shown = probe.Pixels();
      windowSize = probe.Size();
      startCentre = Canvas::ToScreen(start->GetTransform().CanvasCentre());
      startSize = start->GetTransform().Size();
      probe.SavePicture(folder.path() / "window.png");
      if (const char* keep = std::getenv("QUINDLE_KEEP_SCREENSHOT")) {
        probe.SavePicture(keep);
      }
    }
    if (shown.width != 0 || frames > 60 * 20) {
      probe.Close();
    }
  };
  // As the game runs it: the sound device opened once the window is made, its place kept.
  ASSERT_EQ(setup.RunInWindow(afterFrame), 0);
  ASSERT_NE(shown.width, 0) << "the title screen's start button never showed";

  std::set<std::uint32_t> colours;
  for (const Rgba& p : shown.pixels) {
    colours.insert(static_cast<std::uint32_t>(p.r << 16 | p.g << 8 | p.b));
  }
  EXPECT_GT(colours.size(), 20u) << "the window looks blank";

  // The window shows on the start button, beside its label, what the renderer draws there
  // off-screen, and the button stands out from the screen behind it.
  OffscreenRenderer reference(RenderSettings{options.ContentDir(), kDefaultFontFile, {}},
                              engine.Log());
  reference.Draw(engine.GetWorld());
  PixelImage canvas = reference.Pixels();
  const Vec2 onButton{startCentre.x - startSize.x * 0.4f, startCentre.y};
  const Vec2 aboveButton{startCentre.x, startCentre.y - startSize.y * 0.5f - 30};
  const Rgba button = MeanAround(shown, WindowPointOf(onButton, windowSize));
  const Rgba expected = MeanAround(canvas, onButton);
  const Rgba behind = MeanAround(shown, WindowPointOf(aboveButton, windowSize));
  EXPECT_LT(Distance(button, expected), 40)
      << "window " << int(button.r) << "," << int(button.g) << "," << int(button.b) << " vs canvas "
      << int(expected.r) << "," << int(expected.g) << "," << int(expected.b);
  EXPECT_GT(Distance(button, behind), 60) << "the start button does not stand out";
}

}  // namespace
}  // namespace quindle
