/*
 * Checks text drawing by its visible result: a test puts a label on a white canvas, draws it
 * off-screen and compares the bounds and the number of the dark pixels. Label builds the scene
 * afresh at each call, so a test draws one variant before it asks for the next. Positions are
 * compared with a few pixels' tolerance, because a glyph's ink does not fill the box it is laid
 * out in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "RenderFixture.h"

namespace quindle {
namespace {

using testing::kWhite;

// The bounds of the dark pixels ("ink") on a white canvas.
struct Ink {
  // The bounds start inside out, so the first dark pixel sets all four. Without ink they stay so
  // and Width() gives -1 - 720 + 1 = -720; a test that expects ink should look at the count too.
  int left = 720;
  int right = -1;
  int top = 1280;
  int bottom = -1;
  int count = 0;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

Ink InkOf(const PixelImage& image) {
  Ink ink;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Red alone is enough to tell black text from white ground. Edge pixels lighter than half
      // grey are not counted.
      if (image.At(x, y).r < 128) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
        ++ink.count;
      }
    }
  }
  return ink;
}

class RenderTextTest : public testing::RenderFixture {
 protected:
  // A black label 400 x 200 at the canvas centre (x 160..560, y 540..740) on white.
  TextLabel& Label(const std::string& text, TextAlignment alignment = TextAlignment::Center) {
    // Removes the label of the call before, so a reference kept from that call must not be used
    // afterwards.
    world().ClearScene();
    Backdrop(kWhite);
    auto& label = Place(Root("Text"), "Label", {0, 0}, {400, 200}).Add<TextLabel>();
    label.SetText(text);
    label.SetFontSize(32);
    label.SetAlignment(alignment);
    return label;
  }
};

TEST_F(RenderTextTest, LabelDrawsItsTextInItsColourInsideItsRect) {
  Label("Hello").SetColor({0, 0, 0, 1});
  Ink ink = InkOf(Draw());
  ASSERT_GT(ink.count, 100);
  EXPECT_GE(ink.left, 160);
  EXPECT_LE(ink.right, 560);
  EXPECT_GE(ink.top, 540);
  EXPECT_LE(ink.bottom, 740);
  // "Hello" has tall letters but none that descend, so the middle of its ink lies a little off the
  // middle of its line.
  EXPECT_NEAR((ink.top + ink.bottom) / 2, 640, 8) << "centred down the rectangle";

  Label("Hello").SetColor({0, 0, 0, 0});
  EXPECT_EQ(InkOf(Draw()).count, 0) << "transparent text draws nothing";
}

TEST_F(RenderTextTest, AlignmentPlacesTheTextAcrossTheRect) {
  Label("Hi", TextAlignment::Left);
  Ink left = InkOf(Draw());
  Label("Hi", TextAlignment::Center);
  Ink centre = InkOf(Draw());
  Label("Hi", TextAlignment::Right);
  Ink right = InkOf(Draw());

  EXPECT_NEAR(left.left, 160, 6);
  EXPECT_NEAR((centre.left + centre.right) / 2, 360, 6);
  EXPECT_NEAR(right.right, 560, 6);
}

TEST_F(RenderTextTest, LongTextWrapsAtTheNodeWidth) {
  Label("The key is under the blue vase by the window");
  Ink latin = InkOf(Draw());
  // Japanese has no spaces to break at, so the line must also be able to break between characters.
  Label("鍵は窓のそばの青い花瓶の下にあります。よく探してください。");
  Ink japanese = InkOf(Draw());
  for (const Ink& ink : {latin, japanese}) {
    EXPECT_GE(ink.left, 160);
    EXPECT_LE(ink.right, 560);
    // 48 is one and a half times the font size of 32, more than the ink of a single line reaches.
    EXPECT_GT(ink.Height(), 48) << "more than one line";
  }
}

TEST_F(RenderTextTest, VisibleCharactersCountsCodePoints) {
  // Each of these characters takes three bytes in UTF-8, so counting bytes would not even complete
  // the first one.
  Label("日本語のテキスト", TextAlignment::Left).SetVisibleCharacters(2);
  Ink firstTwo = InkOf(Draw());
  Label("日本", TextAlignment::Left);
  Ink alone = InkOf(Draw());
  // Guards the comparisons below, which two blank canvases would pass as well.
  EXPECT_GT(firstTwo.count, 50);
  EXPECT_EQ(firstTwo.count, alone.count);
  EXPECT_EQ(firstTwo.Width(), alone.Width());

  Label("日本語のテキスト").SetVisibleCharacters(0);
  EXPECT_EQ(InkOf(Draw()).count, 0);
  Label("日本語のテキスト").SetVisibleCharacters(100);
  Ink all = InkOf(Draw());
  Label("日本語のテキスト");
  EXPECT_EQ(all.count, InkOf(Draw()).count) << "a count beyond the text draws all of it";
}

TEST_F(RenderTextTest, RevealedCharactersStandWhereTheWholeTextPutsThem) {
  Label("Hello\nHello");
  Ink whole = InkOf(Draw());
  Label("Hello\nHello").SetVisibleCharacters(2);
  Ink revealed = InkOf(Draw());
  EXPECT_NEAR(revealed.left, whole.left, 1);
  EXPECT_NEAR(revealed.top, whole.top, 1);
  // The text is centred, so laying out "He" alone would move its left edge to the right, and a
  // single line would sit lower than the first of two.
  EXPECT_LT(revealed.right, whole.right - 25) << "\"llo\" is left out";
}

TEST_F(RenderTextTest, ScaledLabelScalesItsTextWithTheRect) {
  Label("Hi", TextAlignment::Left);
  Ink plain = InkOf(Draw());
  Label("Hi", TextAlignment::Left).GetNode().GetTransform().SetLocalScale({1.5f, 1.5f, 1});
  Ink scaled = InkOf(Draw());
  EXPECT_NEAR(scaled.Height(), 1.5 * plain.Height(), 3);
  // The rectangle is 400 * 1.5 = 600 wide about the centre at 360, so its left edge is at 60.
  EXPECT_NEAR(scaled.left, 360 - 300, 6) << "the scaled rectangle's left edge";
}

}  // namespace
}  // namespace quindle
