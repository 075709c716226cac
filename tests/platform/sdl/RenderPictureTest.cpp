#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RenderFixture.h"

namespace quindle {
namespace {

using testing::kBlackPixel;
using testing::kRed;
using testing::kRedPixel;
using testing::kWhite;
using testing::Near;

class RenderPictureTest : public testing::RenderFixture {
 protected:
  ImageView& Picture(const std::string& name, Vec2 centre, Vec2 size, const Color& tint = kWhite) {
    ImageView& view = Box(Root(name), "View", centre, size, tint);
    view.SetPicture(engine.Pictures().Intern(name));
    return view;
  }
};

// Ten units wide: red on the left half, blue on the right.
const char* const kHalves =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
    "<rect width='5' height='10' fill='#ff0000'/><rect x='5' width='5' height='10' "
    "fill='#0000ff'/></svg>";

TEST_F(RenderPictureTest, SvgIsRasterisedAtTheSizeItIsDrawnSoEdgesStaySharp) {
  WritePicture("halves.svg", kHalves);
  // Drawn 400 wide: a 10-pixel raster enlarged would blur the middle over tens of pixels.
  Picture("halves.svg", {0, 0}, {400, 400});
  PixelImage image = Draw();
  EXPECT_TRUE(Near(image.At(357, 640), kRedPixel));
  EXPECT_TRUE(Near(image.At(363, 640), {0, 0, 255, 255}));
}

TEST_F(RenderPictureTest, PictureStretchesToTheWholeRectAndIsTintedByTheViewColour) {
  WritePicture("white.svg", testing::SolidSvg("#ffffff"));
  // A square picture in a 400 x 100 rectangle (x 160..560, y 590..690), tinted green.
  Picture("white.svg", {0, 0}, {400, 100}, {0, 1, 0, 1});
  PixelImage image = Draw();
  for (auto [x, y] : std::vector<std::pair<int, int>>{{163, 593}, {556, 686}, {360, 640}}) {
    EXPECT_TRUE(Near(image.At(x, y), {0, 255, 0, 255})) << x << "," << y;
  }
  EXPECT_TRUE(Near(image.At(360, 580), kBlackPixel));
}

TEST_F(RenderPictureTest, PngPicturesDrawToo) {
  // A screenshot of a red canvas makes the PNG.
  Backdrop(kRed);
  std::filesystem::create_directories(content.path() / "pictures");
  SaveScreenshot(engine, Settings(), content.path() / "pictures" / "red.png");
  world().ClearScene();

  Picture("red.png", {0, 0}, {100, 100});
  PixelImage image = Draw();
  EXPECT_TRUE(Near(image.At(360, 640), kRedPixel));
  EXPECT_TRUE(Near(image.At(360, 700), kBlackPixel));
}

TEST_F(RenderPictureTest, AScreenshotFileHoldsTheCanvasPixelForPixelAndLeavesItAsDrawn) {
  WritePicture("halves.svg", kHalves);
  Picture("halves.svg", {0, 0}, {400, 400});
  OffscreenRenderer renderer(Settings(), engine.Log());
  renderer.Draw(world());
  const PixelImage drawn = renderer.Pixels();
  renderer.SavePng(content.path() / "pictures" / "shot.png");
  EXPECT_TRUE(renderer.Pixels().pixels == drawn.pixels);

  world().ClearScene();
  Picture("shot.png", {0, 0}, {720, 1280});
  EXPECT_TRUE(Draw().pixels == drawn.pixels);
}

// Screenshots may be far apart: what the last one drew is reused, the rest is let go, so a
// run of screenshots of many views does not hold all of them. A picture file changed on disk
// shows which: a kept raster still draws the old picture, a picture let go is read again.
TEST_F(RenderPictureTest, AScreenshotKeepsOnlyWhatItsLastDrawingNeeded) {
  WritePicture("first.svg", testing::SolidSvg("#ff0000"));
  WritePicture("second.svg", testing::SolidSvg("#0000ff"));
  Picture("first.svg", {0, 0}, {200, 200});
  ASSERT_TRUE(Near(Draw().At(360, 640), kRedPixel));
  WritePicture("first.svg", testing::SolidSvg("#ffffff"));
  EXPECT_TRUE(Near(Draw().At(360, 640), kRedPixel)) << "drawn again from what was kept";

  world().ClearScene();
  Picture("second.svg", {0, 0}, {200, 200});
  Draw();
  world().ClearScene();
  Picture("first.svg", {0, 0}, {200, 200});
  EXPECT_TRUE(Near(Draw().At(360, 640), {255, 255, 255, 255})) << "read again after a drawing "
                                                                  "without it";
}

TEST_F(RenderPictureTest, UndrawablePictureShowsACheckerboardAndIsLoggedOnce) {
  struct Case {
    std::string name;
    std::string why;
  };
  WritePicture("broken.svg", "this is not a picture");
  // A real picture just outside the picture folder must not be reached by its name.
  testing::WriteFile(content.path() / "secret.svg", testing::SolidSvg("#ff0000"));
  std::filesystem::create_symlink(content.path() / "secret.svg",
                                  content.path() / "pictures" / "link.svg");
  for (const Case& c : std::vector<Case>{{"missing.svg", "cannot open"},
                                         {"link.svg", "lies outside"},
                                         {"broken.svg", "Unsupported image format"},
                                         {"../secret.svg", "leaves the picture folder"},
                                         {"/etc/hostname", "leaves the picture folder"}}) {
    world().ClearScene();
    Picture(c.name, {0, 0}, {200, 200});
    Draw();
    PixelImage image = Draw();
    int magenta = 0;
    int black = 0;
    for (int y = 545; y < 735; y += 3) {
      for (int x = 265; x < 455; x += 3) {
        magenta += Near(image.At(x, y), {255, 0, 255, 255}) ? 1 : 0;
        black += Near(image.At(x, y), kBlackPixel) ? 1 : 0;
      }
    }
    EXPECT_GT(magenta, 1000) << c.name;
    EXPECT_GT(black, 1000) << c.name;
    EXPECT_EQ(engine.Log().Count("picture '" + c.name + "' cannot be drawn"), 1u) << c.name;
    EXPECT_TRUE(engine.Log().Contains(c.why)) << c.name;
  }
}

// The canvas is not cleared under an opaque draw that covers all of it; one that falls a pixel
// short must still leave that pixel black, not as the frame before drew it.
TEST_F(RenderPictureTest, WhatAnOpaqueBackgroundLeavesUncoveredIsClearedEveryFrame) {
  WritePicture("tall.svg", testing::SolidSvg("#ffffff", 720, 1279));
  Node& before = Backdrop(kRed);
  Node& fill = Box(Root("Fill"), "View", {-0.5f, 0}, {719, 1280}, kWhite).GetNode();
  Node& picture = Picture("tall.svg", {0, -0.5f}, {720, 1279}).GetNode();
  struct Case {
    const char* name;
    Node* cover;
    std::pair<int, int> uncovered;
  };
  for (const Case& c :
       {Case{"a plain fill", &fill, {719, 640}}, Case{"a picture", &picture, {360, 1279}}}) {
    fill.SetActive(false);
    picture.SetActive(false);
    before.SetActive(true);
    Draw();
    before.SetActive(false);
    c.cover->SetActive(true);
    PixelImage image = Draw();
    EXPECT_EQ(image.At(c.uncovered.first, c.uncovered.second), kBlackPixel)
        << c.name << " left uncovered";
    EXPECT_EQ(image.At(360, 640), testing::kWhitePixel) << c.name;
  }
}

}  // namespace
}  // namespace quindle
