/*
 * Tests the changes between the title screen and the game screen, made with the continue button,
 * the home button and the back key. After each change the visible screen, the current room and the
 * number of quits on the test device are compared with what the platform and the starting screen
 * call for. A second group runs with ads that fill, where leaving the game waits for an
 * interstitial to open. The last test places a screen manager in a bare world to check that a
 * refused entry leaves everything as it was.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "hints/AdmobManager.h"
#include "navigation/GameSceneFixture.h"
#include "state/DataManager.h"

namespace quindle {
namespace {

using testing::EngineFixture;
using testing::GameSceneFixture;

class ScreenFlowTest : public GameSceneFixture {
 protected:
  void SetUp() override { LoadGame(); }
};

TEST_F(ScreenFlowTest, TheGameStartsOnTheTitleScreenWithNoRoom) {
  EXPECT_TRUE(Shown("TitleScreen"));
  EXPECT_FALSE(Shown("GameScreen"));
  EXPECT_FALSE(Rooms().currentRoom.Alive());
  for (const char* room : {"Room01", "Room02", "Room03", "Room02_01"}) {
    EXPECT_FALSE(Shown(room)) << room;
  }
}

// Android and the Windows editor act on the key: it quits from the title and returns to the title
// from the game. The iPhone and Linux players ignore it on both screens.
TEST_F(ScreenFlowTest, TheBackKeyDependsOnThePlatformAndTheScreen) {
  enum class Outcome { Quit, Title, Nothing };
  const struct {
    RuntimePlatform platform;
    bool inGame;
    Outcome outcome;
  } cases[] = {
      {RuntimePlatform::Android, false, Outcome::Quit},
      {RuntimePlatform::WindowsEditor, false, Outcome::Quit},
      {RuntimePlatform::IPhonePlayer, false, Outcome::Nothing},
      {RuntimePlatform::LinuxPlayer, false, Outcome::Nothing},
      {RuntimePlatform::Android, true, Outcome::Title},
      {RuntimePlatform::WindowsEditor, true, Outcome::Title},
      {RuntimePlatform::IPhonePlayer, true, Outcome::Nothing},
      {RuntimePlatform::LinuxPlayer, true, Outcome::Nothing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "platform " << static_cast<int>(c.platform)
                                      << (c.inGame ? " in game" : " on title"));
    // Needed between cases because the previous one may have ended in the game, as the iPhone case
    // does, and the continue button is on the title.
    Screens().ShowTitle();
    if (c.inGame) {
      Press("ContinueButton");
    }
    device->platform = c.platform;
    // Counted afresh so that a quit from an earlier case does not carry over.
    device->quits = 0;
    PressBackKey();
    EXPECT_EQ(device->quits, c.outcome == Outcome::Quit ? 1 : 0);
    // A quit is only counted by the test device, so the title is still up afterwards. The title is
    // therefore expected whenever the case began there or the key led back to it.
    const bool titleExpected = c.outcome == Outcome::Title || !c.inGame;
    EXPECT_EQ(Shown("TitleScreen"), titleExpected);
    EXPECT_EQ(Shown("GameScreen"), !titleExpected);
    EXPECT_EQ(Rooms().currentRoom.Alive(), !titleExpected);
  }
}

TEST_F(ScreenFlowTest, TheBackKeyLeavesTheGameWithoutClosingAnOpenCloseUp) {
  Press("ContinueButton");
  Items().AddItem(ItemTypes::Item003);
  Press("ItemSlot0");
  Press("ItemSlot0");
  ASSERT_TRUE(Shown("ItemDialog"));

  PressBackKey();
  EXPECT_TRUE(Shown("TitleScreen"));
  EXPECT_FALSE(Shown("GameScreen"));
  // ActiveSelf is used because Shown would be false for any dialog under the hidden game screen,
  // whatever the dialog's own state.
  EXPECT_TRUE(At("ItemDialog").ActiveSelf()) << "the back key itself closes no dialog";
  EXPECT_EQ(device->quits, 0);
}

TEST_F(ScreenFlowTest, TheHomeButtonLeavesForTheTitleScreen) {
  Press("ContinueButton");
  Press("ArrowRight");
  Press("HomeButton");
  EXPECT_TRUE(Shown("TitleScreen"));
  EXPECT_FALSE(Shown("GameScreen"));
  EXPECT_FALSE(Shown("Room02"));
  // Room02 was left for the title and not for another room, so the previous room is still the one
  // before it.
  EXPECT_EQ(Rooms().GetPreviousRoom(), "Room01");
}

TEST_F(ScreenFlowTest, EnteringTheGameRestoresUsableArrowsAndFreshPuzzleInput) {
  Press("ContinueButton");
  Items().AddItem(ItemTypes::Item001);
  Press("ItemSlot0");
  Press("ItemSlot0");  // the close-up makes the arrows unusable
  // Input stored before leaving has to be marked for reset when the game is entered again, as the
  // last check confirms.
  DataManager::Instance().SaveInput(LogicFlags::LogicFlag004);
  PressBackKey();

  Press("ContinueButton");
  EXPECT_EQ(CurrentRoomName(), "Room01");
  EXPECT_TRUE(Pressable("ArrowRight"));
  EXPECT_TRUE(Pressable("HintButton"));
  EXPECT_EQ(Slot(0).GetStatus(), ItemButton::ButtonStatus::None);
  EXPECT_TRUE(DataManager::Instance().NeedReset(LogicFlags::LogicFlag004));
}

class ScreenFlowWithAdsTest : public GameSceneFixture {
 protected:
  // The fixture's default mode is NoFill; an interstitial can load here only because ads are asked
  // to fill.
  ScreenFlowWithAdsTest() : GameSceneFixture(AdMode::Fill) {}
};

TEST_F(ScreenFlowWithAdsTest, WithAnInterstitialLoadedTheTitleComesAsTheAdOpens) {
  // Added before the scene is loaded, so that a manager with an ad unit already exists. One made
  // on demand has no units and would never load an interstitial.
  Root("Ads").Add<AdmobManager>().androidInterstitialUnitId = "interstitial";
  LoadGame();
  for (const char* leave : {"back key", "HomeButton"}) {
    SCOPED_TRACE(leave);
    Press("ContinueButton");
    Advance(1.5);  // the interstitial has loaded
    // The std::string makes this a comparison of text; two plain character pointers would be
    // compared by address.
    if (leave == std::string("HomeButton")) {
      Press("HomeButton");
    } else {
      PressBackKey();
    }
    EXPECT_TRUE(Shown("GameScreen")) << "the title waits for the ad to open";
    Frames(2);
    ASSERT_EQ(ads.Showing(), FullScreenAdKind::Interstitial);
    EXPECT_TRUE(Shown("TitleScreen"));
    EXPECT_FALSE(Shown("GameScreen"));
    // Closing the ad leaves the title up, which the second pass needs in order to press the
    // continue button again.
    Advance(2.5);  // the ad closes by itself
    EXPECT_FALSE(ads.Showing().has_value());
    EXPECT_TRUE(Shown("TitleScreen"));
  }
}

// On the title screen the back key quits, and asks the ad service for nothing, even with an
// interstitial ready to show.
TEST_F(ScreenFlowWithAdsTest, TheBackKeyOnTheTitleRequestsNoAd) {
  Root("Ads").Add<AdmobManager>().androidInterstitialUnitId = "interstitial";
  LoadGame();
  Advance(1.5);  // the interstitial has loaded
  // Loading the interstitial has already made calls, so the test compares the count before and
  // after the key press instead of expecting none.
  const std::size_t asked = ads.Calls().size();
  PressBackKey();
  Frames(2);
  EXPECT_EQ(device->quits, 1);
  EXPECT_EQ(ads.Calls().size(), asked) << ads.Calls().back();
  EXPECT_FALSE(ads.Showing().has_value());
}

// Without a progress store the game cannot be entered; the title screen stays as it was.
class ScreenManagerAloneTest : public EngineFixture {};

TEST_F(ScreenManagerAloneTest, EnteringTheGameWithoutAProgressStoreChangesNothing) {
  Node& title = Root("TitleScreen");
  Node& game = Root("GameScreen");
  Node& room = game.AddChild("Room01");
  room.SetActive(false);
  RoomManager& rooms = Root("RoomManager").Add<RoomManager>();
  rooms.initRoom = &room.Add<Room>();
  ScreenManager& screens = Root("ScreenManager").Add<ScreenManager>();
  screens.titleScreen = &title;
  screens.gameScreen = &game;
  // The first frame puts the screens in their starting state, with the title up and the game
  // screen off, which the assertion below confirms.
  Frame();
  ASSERT_FALSE(game.ActiveSelf());

  // The missing store has to be noticed before any node is switched, or the title, game screen or
  // room would already have changed when the exception is thrown.
  EXPECT_THROW(screens.ShowGame(), std::logic_error);
  EXPECT_TRUE(title.ActiveSelf());
  EXPECT_FALSE(game.ActiveSelf());
  EXPECT_FALSE(room.ActiveSelf());
  EXPECT_FALSE(DataManager::Exists()) << "asking must not create a store";
}

}  // namespace
}  // namespace quindle
