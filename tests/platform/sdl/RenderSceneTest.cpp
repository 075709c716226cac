/*
 * Builds small trees of coloured boxes, draws them into a 720 x 1280 image and compares single
 * pixels with the colours the layout arithmetic predicts. A test adds nodes under a root, calls
 * Draw for an image of the world as it then stands, and reads it with At. Positions are offsets
 * from the parent's centre with y growing downwards, so a box at (-100, 200) under a root is
 * centred on pixel (260, 840). The world outlives a loop iteration, so table-driven tests clear it
 * before each case. The overlay test builds its own renderer, because the overlay is part of the
 * settings a renderer is made from.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/FadeGroup.h"
#include "platform/sdl/OverlayPainter.h"

namespace quindle {
namespace {

using testing::kBlack;
using testing::kBlackPixel;
using testing::kRed;
using testing::kRedPixel;
using testing::kWhite;
using testing::Near;

class RenderSceneTest : public testing::RenderFixture {};

TEST_F(RenderSceneTest, PlainImageViewFillsExactlyItsRectInItsColour) {
  // 200 x 100 centred 100 left of and 200 below the canvas centre: x 160..360, y 790..890.
  Box(Root("Scene"), "Red", {-100, 200}, {200, 100}, kRed);
  PixelImage image = Draw();
  ASSERT_EQ(image.width, 720);
  ASSERT_EQ(image.height, 1280);
  // The samples sit two or three pixels inside the edges and the ones below three pixels outside,
  // so a shift or size error of a few pixels fails while rounding at the edge itself does not
  // matter.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{260, 840}, {162, 792}, {357, 887}}) {
    EXPECT_TRUE(Near(image.At(x, y), kRedPixel)) << "inside at " << x << "," << y;
  }
  for (auto [x, y] :
       std::vector<std::pair<int, int>>{{157, 840}, {363, 840}, {260, 787}, {260, 893}}) {
    EXPECT_TRUE(Near(image.At(x, y), kBlackPixel)) << "outside at " << x << "," << y;
  }
}

TEST_F(RenderSceneTest, FadeGroupsAndColourAlphaMultiplyDownTheTree) {
  struct Case {
    std::vector<float> fades;  // from the outermost group in
    float colourAlpha;
    float expectedAlpha;
  };
  for (const Case& c : std::vector<Case>{
           {{0.5f}, 1, 0.5f}, {{0.5f, 0.5f}, 1, 0.25f}, {{0.5f}, 0.5f, 0.25f}, {{1, 0}, 1, 0}}) {
    world().ClearScene();
    Backdrop(kWhite);
    // Each fade adds a group inside the previous one, so the alphas form a chain from the root to
    // the box and are not siblings. For {0.5, 0.5} the box ends up at 0.5 * 0.5 = 0.25.
    Node* parent = &Root("Faded");
    for (float alpha : c.fades) {
      parent = &parent->AddChild("Group");
      parent->Add<FadeGroup>().SetAlpha(alpha);
    }
    Box(*parent, "Red", {0, 0}, {100, 100}, {1, 0, 0, c.colourAlpha});
    // Red over white: green and blue fall to 255 * (1 - alpha).
    auto other = static_cast<std::uint8_t>(255 * (1 - c.expectedAlpha) + 0.5f);
    // Red is 255 in both the box and the backdrop, so only green and blue show the alpha. At 0.25
    // they are 255 * 0.75 + 0.5 = 191.75, cut to 191; at 0 they stay 255.
    EXPECT_TRUE(Near(Draw().At(360, 640), {255, other, other, 255}))
        << "expected alpha " << c.expectedAlpha;
  }
}

TEST_F(RenderSceneTest, ATranslucentRectangleBlendsExactlyItsRectAndIsClippedAtTheEdge) {
  Backdrop(kWhite);
  Box(Root("Dim"), "Left", {-310, 0}, {200, 100}, {0, 0, 0, 0.5f});  // x from -50 to 150
  PixelImage drawn = Draw();
  const Rgba grey{128, 128, 128, 255};
  EXPECT_TRUE(Near(drawn.At(0, 640), grey)) << "the part inside the canvas is dimmed";
  // Columns 149 and 150, and rows 589 and 590 below, are neighbours on either side of an edge: the
  // rectangle covers its left and top boundary pixels but not its right one. The box spans y 590
  // to 690.
  EXPECT_TRUE(Near(drawn.At(149, 640), grey));
  EXPECT_TRUE(Near(drawn.At(150, 640), testing::kWhitePixel)) << "right of the rectangle";
  EXPECT_TRUE(Near(drawn.At(10, 589), testing::kWhitePixel)) << "above the rectangle";
  EXPECT_TRUE(Near(drawn.At(10, 590), grey));
}

TEST_F(RenderSceneTest, OnlyNodesActiveInHierarchyWithEnabledViewsDraw) {
  Node& shown = Root("Shown");
  // The three boxes that must stay hidden are centred on x 160, 360 and 560 at y 240, clear of
  // each other, so each black sample tests one cause: a disabled view, an inactive node, an
  // inactive ancestor.
  Box(shown, "Disabled", {-200, -400}, {100, 100}, kRed).SetEnabled(false);
  Box(shown, "Inactive", {0, -400}, {100, 100}, kRed).GetNode().SetActive(false);
  Node& hidden = Root("Hidden");
  hidden.SetActive(false);
  Box(hidden, "UnderHidden", {200, -400}, {100, 100}, kRed);
  // A disabled view still lets its children draw.
  ImageView& disabledParent = Box(shown, "Parent", {0, 400}, {100, 100}, kRed);
  disabledParent.SetEnabled(false);
  Box(disabledParent.GetNode(), "Child", {0, 0}, {50, 50}, kWhite);

  PixelImage image = Draw();
  EXPECT_TRUE(Near(image.At(160, 240), kBlackPixel));
  EXPECT_TRUE(Near(image.At(360, 240), kBlackPixel));
  EXPECT_TRUE(Near(image.At(560, 240), kBlackPixel));
  EXPECT_TRUE(Near(image.At(360, 1040), {255, 255, 255, 255}));
  // x 390 is inside the disabled parent (310 to 410) but outside its child (335 to 385), so black
  // here shows that the parent itself was not drawn.
  EXPECT_TRUE(Near(image.At(390, 1040), kBlackPixel));
}

TEST_F(RenderSceneTest, LaterNodesInTreeOrderDrawOnTop) {
  Node& first = Root("First");
  // Under covers x 260 to 460, Child 310 to 410 and Over 360 to 460. The samples below are picked
  // from these overlaps: (340, 620) is in Child and Under but left of Over, and (420, 700) is in
  // Over and Under.
  Box(first, "Under", {0, 0}, {200, 200}, kRed);
  Box(first.AddChild("Deep"), "Child", {0, 0}, {100, 100}, kWhite);
  Box(Root("Second"), "Over", {50, 50}, {100, 100}, {0, 0, 1, 1});

  PixelImage image = Draw();
  EXPECT_TRUE(Near(image.At(290, 570), kRedPixel));
  EXPECT_TRUE(Near(image.At(340, 620), {255, 255, 255, 255})) << "a child draws over its parent";
  EXPECT_TRUE(Near(image.At(420, 700), {0, 0, 255, 255})) << "a later root draws over both";
}

struct TransformCase {
  // Printed with a failed pixel, to tell the cases of the loop apart.
  const char* name;
  // Changes the transforms of a fresh parent and its 400 x 20 bar, both centred on the canvas,
  // before the scene is drawn. The points below are canvas pixels that must then be red or black.
  std::function<void(Node& parent, Node& bar)> place;
  std::vector<std::pair<int, int>> inside;
  std::vector<std::pair<int, int>> outside;
};

TEST_F(RenderSceneTest, TransformsPlaceRotateAndScaleWhatIsDrawn) {
  const std::vector<TransformCase> cases = {
      {"a bar 400 x 20 turned 90 degrees stands upright",
       [](Node&, Node& bar) {
         // The outside points, 150 to either side of the centre, would be red if the bar still lay
         // flat.
         bar.GetTransform().SetRotationEuler({0, 0, 90});
       },
       {{360, 640 - 190}, {360, 640 + 190}},
       {{360 - 150, 640}, {360 + 150, 640}}},
      {"turned 45 degrees it lies on the diagonal going down to the right (clockwise)",
       [](Node&, Node& bar) {
         // The outside points lie on the other diagonal, so a turn in the wrong direction fails on
         // all four points.
         bar.GetTransform().SetRotationEuler({0, 0, 45});
       },
       {{360 + 100, 640 + 100}, {360 - 100, 640 - 100}},
       {{360 + 100, 640 - 100}, {360 - 100, 640 + 100}}},
      {"a parent scaled twice doubles the child's offset and size",
       [](Node& parent, Node& bar) {
         // The offset of 100 becomes 200, which puts the centre at y 840, and the bar becomes 800
         // x 40, covering y 820 to 860. Hence 18 from the centre is inside and 24 is outside.
         parent.GetTransform().SetLocalScale({2, 2, 1});
         bar.GetTransform().SetLocalPosition({0, 100, 0});
       },
       {{360 - 390, 840}, {360 + 390, 840}, {360, 840 - 18}, {360, 840 + 18}},
       {{360, 840 - 24}, {360, 840 + 24}, {360, 640}}},
      {"a parent turned 90 degrees carries the child's offset round with it",
       [](Node& parent, Node& bar) {
         parent.GetTransform().SetRotationEuler({0, 0, 90});
         bar.GetTransform().SetLocalPosition({200, 0, 0});
         // A small square replaces the long bar so that the point at (560, 640), where the offset
         // would lead without the turn, can be told from the right place at (360, 840).
         bar.GetTransform().SetSize({40, 40});
       },
       {{360, 840}},
       {{560, 640}, {360, 640}}},
      {"a mirrored bar still covers its rectangle",
       [](Node&, Node& bar) {
         // A negative scale on one axis reverses the winding of the corners, and a renderer that
         // culls back faces would then draw nothing.
         bar.GetTransform().SetLocalScale({-1, 1, 1});
       },
       {{360 - 190, 640}, {360 + 190, 640}},
       {{360, 640 - 15}, {360, 640 + 15}}},
  };
  for (const TransformCase& c : cases) {
    world().ClearScene();
    Node& parent = Root("Parent");
    Node& bar = Box(parent, "Bar", {0, 0}, {400, 20}, kRed).GetNode();
    c.place(parent, bar);
    PixelImage image = Draw();
    for (auto [x, y] : c.inside) {
      // The doubled bar is wider than the canvas: its end points at x -30 and 750 are not in the
      // image and must not be read.
      if (x >= 0 && x < 720) {
        EXPECT_TRUE(Near(image.At(x, y), kRedPixel)) << c.name << ": inside at " << x << "," << y;
      }
    }
    for (auto [x, y] : c.outside) {
      EXPECT_TRUE(Near(image.At(x, y), kBlackPixel)) << c.name << ": outside at " << x << "," << y;
    }
  }
}

TEST_F(RenderSceneTest, OverlayDrawsOverTheSceneInScreenCoordinates) {
  Backdrop(kRed);
  RenderSettings settings = Settings();
  settings.overlay = [](OverlayPainter& painter) {
    painter.FillRect({0, 1180, 720, 100}, {1, 1, 1, 1});
    painter.DrawText({0, 1180, 720, 100}, "Sample banner", 40, kBlack);
    painter.FillRect({0, 0, 100, 100}, {0, 0, 1, 0.5f});
  };
  // The overlay has to be in the settings before the renderer is constructed from them.
  OffscreenRenderer renderer(settings, engine.Log());
  renderer.Draw(world());
  PixelImage image = renderer.Pixels();

  EXPECT_TRUE(Near(image.At(5, 1185), {255, 255, 255, 255}));
  EXPECT_TRUE(Near(image.At(360, 1175), kRedPixel)) << "the scene shows above the strip";
  // Half-transparent blue over red: red falls to 255 * 0.5 and blue rises to the same, about 127
  // each.
  EXPECT_TRUE(Near(image.At(50, 50), {128, 0, 127, 255})) << "overlay colours blend by alpha";
  int ink = 0;
  for (int y = 1180; y < 1280; ++y) {
    for (int x = 0; x < 720; ++x) {
      // The strip is white and the backdrop red, both with a red channel of 255, so a low red
      // value here can only come from the black text.
      ink += image.At(x, y).r < 100 ? 1 : 0;
    }
  }
  EXPECT_GT(ink, 200) << "the banner's text is drawn in it";
}

}  // namespace
}  // namespace quindle
