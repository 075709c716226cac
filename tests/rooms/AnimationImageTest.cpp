#include <gtest/gtest.h>

#include "platform/ImageView.h"
#include "rooms/AnimationImage.h"
#include "support/EngineFixture.h"

namespace quindle {
namespace {

class AnimationImageTest : public testing::EngineFixture {
 protected:
  AnimationImageTest() { image.animeParam.AnimeSecond = 0.5f; }
  PictureHandle Picture(std::string_view name) { return engine.Pictures().Intern(name); }
  PictureHandle Shown() { return node.Get<ImageView>()->GetPicture(); }

  // Hidden, with the image view the animation draws into, as a scene authors it.
  Node& HiddenPicture() {
    Node& picture = Root("Candle");
    picture.SetActive(false);
    picture.Add<ImageView>();
    return picture;
  }

  Node& node = HiddenPicture();
  AnimationImage& image = node.Add<AnimationImage>();
};

TEST_F(AnimationImageTest, LoopsForeverAndStartsOverFromTheFirstPictureWhenShownAgain) {
  image.animeParam.AnimeSprites = {Picture("a.svg"), Picture("b.svg")};
  node.SetActive(true);
  EXPECT_EQ(Shown(), Picture("a.svg"));
  Advance(0.5);
  EXPECT_EQ(Shown(), Picture("b.svg"));
  Advance(0.5);
  EXPECT_EQ(Shown(), Picture("a.svg")) << "after the last picture comes the first again";
  Advance(0.5);
  EXPECT_EQ(Shown(), Picture("b.svg"));

  node.SetActive(false);
  Advance(0.25);
  node.SetActive(true);
  EXPECT_EQ(Shown(), Picture("a.svg"));
  Advance(0.5);
  EXPECT_EQ(Shown(), Picture("b.svg")) << "the restarted loop keeps its own time";
}

// Without pictures the loop must still wait on every pass; a loop that did not would never let
// the first frame end.
TEST_F(AnimationImageTest, WithoutPicturesItWaitsAndPicksUpPicturesGivenLater) {
  node.SetActive(true);
  Advance(1.0);
  EXPECT_EQ(Shown(), nullptr);
  image.animeParam.AnimeSprites = {Picture("a.svg"), Picture("b.svg")};
  Advance(0.5);
  EXPECT_EQ(Shown(), Picture("a.svg"));
  Advance(0.5);
  EXPECT_EQ(Shown(), Picture("b.svg"));

  image.animeParam.AnimeSecond = 0;
  image.animeParam.AnimeSprites.clear();
  Advance(1.0);
  EXPECT_EQ(Shown(), Picture("b.svg")) << "with a zero time each empty pass waits a frame";
  image.animeParam.AnimeSprites = {Picture("c.svg")};
  Frame();
  EXPECT_EQ(Shown(), Picture("c.svg"));
}

}  // namespace
}  // namespace quindle
