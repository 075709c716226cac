#include <gtest/gtest.h>

#include <string>

#include "hints/HintDialogFixture.h"
#include "state/DataManager.h"

namespace quindle {
namespace {

using testing::HintDialogFixture;

class HintFlowTest : public HintDialogFixture {};

TEST_F(HintFlowTest, EveryShowingStartsAtTheConfirmationWithTheAnswerHidden) {
  // A fresh record: the first hint, which has an answer.
  ASSERT_NO_FATAL_FAILURE(BuyHint());
  EXPECT_FALSE(Shown("ConfirmHintUI"));
  EXPECT_TRUE(Shown("HintAnswerButton"));
  EXPECT_FALSE(Shown("AnswerText"));

  Press("HintAnswerButton");
  EXPECT_TRUE(Shown("AnswerText"));
  Press("HintAnswerButton");
  EXPECT_TRUE(Shown("AnswerText") && Shown("HintAnswerButton")) << "a second tap changes nothing";

  Press("HintCloseButton");
  EXPECT_FALSE(Shown("HintDialog"));
  Press("HintButton");
  EXPECT_TRUE(Shown("ConfirmHintUI"));
  EXPECT_FALSE(Shown("HintUI"));
  EXPECT_FALSE(Shown("AnswerText"));

  Press("HintNoButton");
  EXPECT_FALSE(Shown("HintDialog"));
}

TEST_F(HintFlowTest, YesWhileTheNextVideoIsStillLoadingShowsTheErrorWithTheCloseButtonCentred) {
  ASSERT_NO_FATAL_FAILURE(BuyHint());  // with an answer: the close button stands aside
  ASSERT_EQ(ClosePosition().x, 180);
  Press("HintCloseButton");

  // The watched video has just closed; the next one loads for another second.
  Press("HintButton");
  Press("HintYesButton");
  EXPECT_TRUE(Shown("HintUI"));
  EXPECT_FALSE(Shown("ConfirmHintUI"));
  EXPECT_EQ(Text("HintText"), "Failed to show help.");
  EXPECT_FALSE(Shown("HintAnswerButton"));
  EXPECT_EQ(ClosePosition(), (Vec3{0, kAuthoredClosePosition.y, 0}));
}

// A video closed before its reward leaves its callback waiting; when the next load then fails
// (the network went away meanwhile), the dialog shows the error text.
TEST_F(HintFlowTest, ALoadThatFailsWhileAVideoIsPendingShowsTheErrorText) {
  ASSERT_NO_FATAL_FAILURE(WaitForVideo());
  Press("HintButton");
  Press("HintYesButton");
  Frame();
  ASSERT_TRUE(ads.Showing().has_value());
  ads.SetMode(AdMode::NoFill);
  ads.CloseShowingAd();  // the player closes it early: no reward, no answer yet
  Frames(2);
  EXPECT_TRUE(Shown("ConfirmHintUI"));
  EXPECT_FALSE(Shown("HintUI"));

  Advance(1.5);  // the next load fails
  EXPECT_TRUE(Shown("HintUI"));
  EXPECT_EQ(Text("HintText"), "Failed to show help.");
  EXPECT_FALSE(Shown("HintAnswerButton"));
}

TEST_F(HintFlowTest, TheHintIsChosenWhenTheRewardArrivesNotWhenYesIsTapped) {
  ASSERT_NO_FATAL_FAILURE(WaitForVideo());
  Press("HintButton");
  Press("HintYesButton");
  Frame();
  ASSERT_FALSE(Shown("HintUI")) << "the video is still playing";
  DataManager::Instance().SaveItemStatus(ItemTypes::Item001, ItemStatus::Belonging);

  Advance(4);
  ASSERT_TRUE(Shown("HintUI"));
  EXPECT_EQ(Text("HintText"), "Examine the right flower bed in front of the house.");
}

TEST_F(HintFlowTest, ARewardAfterTheYesButtonIsGoneChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(WaitForVideo());
  Press("HintButton");
  Press("HintYesButton");
  At("HintYesButton").Destroy();
  Advance(4);  // the reward comes and the video closes

  EXPECT_TRUE(Shown("ConfirmHintUI"));
  EXPECT_FALSE(Shown("HintUI"));
}

class HintFlowWithoutAdsTest : public HintDialogFixture,
                               public ::testing::WithParamInterface<const char*> {
 protected:
  HintFlowWithoutAdsTest() : HintDialogFixture(AdMode::NoFill) {}
};

TEST_P(HintFlowWithoutAdsTest, YesWithNoVideoShowsTheErrorTextInTheDevicesLanguageAtOnce) {
  device->language = GetParam();
  Press("HintButton");
  Press("HintYesButton");

  EXPECT_TRUE(Shown("HintUI"));
  EXPECT_FALSE(Shown("ConfirmHintUI"));
  EXPECT_FALSE(Shown("HintAnswerButton"));
  EXPECT_EQ(Text("HintText"),
            device->language == "ja" ? "広告の取得に失敗しました。" : "Failed to show help.");
}

INSTANTIATE_TEST_SUITE_P(Languages, HintFlowWithoutAdsTest, ::testing::Values("en", "ja", "fr"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace quindle
