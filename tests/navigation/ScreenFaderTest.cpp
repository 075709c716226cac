/*
 * Tests screen fades by advancing engine time and reading the cover's alpha, whether it catches
 * taps, and the completion callback. The checks place the end of a fade at half a second: it is
 * unfinished after 0.45 seconds and complete after 0.55. Most tests put a fade group, a picture
 * and the fader on one node, while one uses a fader made on demand that has no cover.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "navigation/ScreenFader.h"
#include "platform/FadeGroup.h"
#include "platform/ImageView.h"
#include "support/EngineFixture.h"

namespace quindle {
namespace {

using testing::EngineFixture;

class ScreenFaderTest : public EngineFixture {
 protected:
  // A fader with an authored cover, uncovered, its picture letting taps through.
  ScreenFader& AuthoredFader() {
    Node& cover = Root("Fader");
    FadeGroup& group = cover.Add<FadeGroup>();
    group.SetAlpha(0);
    ImageView& picture = cover.Add<ImageView>();
    // Starting without catching taps means that a later true can only come from the fade itself.
    picture.SetCatchesTaps(false);
    ScreenFader& fader = cover.Add<ScreenFader>();
    fader.canvasGroup = &group;
    fader.background = &picture;
    return fader;
  }
};

TEST_F(ScreenFaderTest, AFadeOutCoversTheScreenAndCatchesTapsOnlyWhileItRuns) {
  ScreenFader& fader = AuthoredFader();
  fader.FadeOut(nullptr);
  EXPECT_TRUE(fader.background->CatchesTaps());

  Advance(0.25);
  EXPECT_GT(fader.canvasGroup->Alpha(), 0.5f) << "ease-out: past half way at half time";
  EXPECT_LT(fader.canvasGroup->Alpha(), 1.0f);
  EXPECT_TRUE(fader.background->CatchesTaps());

  Advance(0.25);
  EXPECT_FLOAT_EQ(fader.canvasGroup->Alpha(), 1.0f);
  EXPECT_FALSE(fader.background->CatchesTaps());
}

// A fade starts from the alpha the cover has now, as one that interrupts another does: it never
// jumps to either end first, and moves the one way to its target.
TEST_F(ScreenFaderTest, AFadeStartsFromThePresentAlpha) {
  for (const float target : {1.0f, 0.0f}) {
    SCOPED_TRACE(target);
    ScreenFader& fader = AuthoredFader();
    fader.canvasGroup->SetAlpha(0.6f);
    if (target > 0.5f) {
      fader.FadeOut(nullptr);
    } else {
      fader.FadeIn(nullptr);
    }
    float last = 0.6f;
    // Forty frames of 1/60 second last about 0.67 seconds, longer than the fade, so the final
    // alpha must equal the target.
    for (int frame = 0; frame < 40; ++frame) {
      Advance(1.0 / 60);
      const float alpha = fader.canvasGroup->Alpha();
      // Equal values are allowed because the alpha stands still once the fade has ended.
      EXPECT_TRUE(target > 0.5f ? alpha >= last : alpha <= last)
          << "frame " << frame << ": " << last << " then " << alpha;
      // Starting a fade-out from 0 would be a step of 0.6, and going straight to 1 a step of 0.4;
      // both exceed this limit.
      EXPECT_LT(std::abs(alpha - last), 0.2f) << "frame " << frame << ": a jump";
      last = alpha;
    }
    EXPECT_FLOAT_EQ(fader.canvasGroup->Alpha(), target);
    // Removes this cover before the next pass builds another one with the same name.
    fader.GetNode().Destroy();
    Frame();
  }
}

TEST_F(ScreenFaderTest, AFadeInUncoversAndCallsBackOnceAtTheEnd) {
  ScreenFader& fader = AuthoredFader();
  fader.canvasGroup->SetAlpha(1);
  int calls = 0;
  bool coverCatchingDuringCallback = false;
  fader.FadeIn([&] {
    ++calls;
    coverCatchingDuringCallback = fader.background->CatchesTaps();
  });
  Advance(0.45);
  EXPECT_EQ(calls, 0);
  Advance(0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(fader.canvasGroup->Alpha(), 0.0f);
  EXPECT_TRUE(coverCatchingDuringCallback) << "the callback runs before taps are let through";
  EXPECT_FALSE(fader.background->CatchesTaps());
  // Another second of running time shows that the callback is not repeated after the fade has
  // ended.
  Advance(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(ScreenFaderTest, AFaderMadeOnDemandHasNoCoverAndStillCallsBackInTime) {
  ScreenFader& fader = ScreenFader::Instance();
  int calls = 0;
  EXPECT_NO_THROW(fader.FadeOut([&] { ++calls; }));
  // A second fade started at once must not drop the first one's callback, which is still expected
  // once, after the usual time.
  EXPECT_NO_THROW(fader.FadeIn(nullptr));
  Advance(0.45);
  EXPECT_EQ(calls, 0);
  Advance(0.1);
  EXPECT_EQ(calls, 1);
}

// The exception does not escape from Advance: it is recorded as an error naming the fade group's
// node, and the cover still stops catching taps.
TEST_F(ScreenFaderTest, AFailingCallbackStillLetsTapsThroughTheCover) {
  ScreenFader& fader = AuthoredFader();
  fader.FadeOut([] { throw std::runtime_error("callback failed"); });
  Advance(0.6);
  EXPECT_FALSE(fader.background->CatchesTaps());
  EXPECT_EQ(TakeErrors(),
            std::vector<std::string>{"[error] exception in a fade's completion callback "
                                     "of FadeGroup on /Fader: callback failed"});
}

}  // namespace
}  // namespace quindle
