#include <gtest/gtest.h>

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
  Advance(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(ScreenFaderTest, AFaderMadeOnDemandHasNoCoverAndStillCallsBackInTime) {
  ScreenFader& fader = ScreenFader::Instance();
  int calls = 0;
  EXPECT_NO_THROW(fader.FadeOut([&] { ++calls; }));
  EXPECT_NO_THROW(fader.FadeIn(nullptr));
  Advance(0.45);
  EXPECT_EQ(calls, 0);
  Advance(0.1);
  EXPECT_EQ(calls, 1);
}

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
