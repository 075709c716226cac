/*
 * Plays the cat's room from outside and checks its two picture animations: an opening that runs on
 * a visit until it has been seen to its end, and an ending started by tapping the cat with the
 * potion selected. Both show one picture per half second and hide the hot spots and the UI layer,
 * though the opening gives the hot spots back early. The tests arrange the progress, visit the
 * room, let time pass and compare the picture, the layers, the sounds and the writes. Showing the
 * room starts the opening, so the flag and the length of its picture list must be settled before
 * the visit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TextLabel.h"
#include "stage/Area01And02Fixture.h"
#include "stage/StageCatalogue.h"
#include "stage/Tamsel_01_01_Manager.h"

namespace quindle {
namespace {

using testing::Area01And02Fixture;
using namespace testing::items;

class Tamsel_01_01_ManagerTest : public Area01And02Fixture {
 protected:
  Tamsel_01_01_Manager& Cat() { return ScriptAt<Tamsel_01_01_Manager>("Room01_01"); }
  bool InputsShown() { return Shown(At("Room01_01/Inputs")); }
  bool ClearDialogShown() { return Shown(At("ClearDialog")); }
  // Whether the clear message's reveal has just started.
  bool ClearTextFromItsStart() {
    return At("ClearDialog/ClearText").Get<TextLabel>()->VisibleCharacters() == 0;
  }
  bool OpeningSeen() { return Data().IsClearFlag(stage::OpeningSeen); }
  // Sets the flag that the opening saves at its end, so that a later visit skips the eight seconds
  // it takes to play.
  void SeeTheOpening() { Data().SaveFlagStatus(stage::OpeningSeen, LogicStatus::Clear); }
  // Frames count from 1 and take two digits: 7 gives op07.svg and 15 gives op15.svg.
  static std::string OpeningFrame(int k) {
    return (k < 10 ? "op0" : "op") + std::to_string(k) + ".svg";
  }
  // Cuts the script's live list, so it has to run before the visit that starts the opening. The
  // scene's list has 16 pictures; resize() beyond that would append default-constructed handles,
  // so callers stay at or below it.
  void ShortenOpening(int frames) {
    std::vector<PictureHandle>& sprites = Cat().animeOpeningParam.AnimeSprites;
    sprites.resize(static_cast<std::size_t>(frames));
  }
};

TEST_F(Tamsel_01_01_ManagerTest,
       TheOpeningBringsTheHotSpotsBackAfterFourteenFramesAndIsSavedAtItsEnd) {
  // With 16 and 15 frames the hot spots return while the opening still plays. With 14 their return
  // and the end fall together, and with 3 the end comes before any fourteenth frame, so the end
  // has to bring them back itself.
  for (int frames : {16, 15, 14, 3}) {
    SCOPED_TRACE(std::to_string(frames) + " frames");
    Fresh();
    ShortenOpening(frames);
    Visit("Room01_01");
    EXPECT_FALSE(UIShown());
    for (int k = 1; k <= frames; ++k) {
      SCOPED_TRACE("frame " + std::to_string(k));
      EXPECT_EQ(PictureOf("Room01_01"), Picture(OpeningFrame(k)));
      // Frame k appears after k - 1 half seconds: at k = 14 the fourteenth is still on screen and
      // the hot spots are hidden, at k = 15 they are back.
      EXPECT_EQ(InputsShown(), k > 14) << "back once 14 frames have been shown";
      EXPECT_FALSE(OpeningSeen());
      Advance(0.5);
    }
    EXPECT_EQ(PictureOf("Room01_01"), Picture("cat.svg"));
    EXPECT_TRUE(InputsShown());
    EXPECT_TRUE(UIShown());
    EXPECT_FALSE(ClearDialogShown());
    Restart();
    EXPECT_TRUE(OpeningSeen()) << "written to storage";
  }
}

TEST_F(Tamsel_01_01_ManagerTest, OnceSeenTheOpeningNeverPlaysAgain) {
  SeeTheOpening();
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    Visit("Room01_01");
    EXPECT_EQ(PictureOf("Room01_01"), Picture("cat.svg"));
    EXPECT_TRUE(InputsShown());
    EXPECT_TRUE(UIShown());
    // Two frame lengths, enough for an opening that started after all to have changed the picture.
    Advance(1);
    EXPECT_EQ(PictureOf("Room01_01"), Picture("cat.svg"));
    Visit("Elsewhere");
  }
}

// Leaving stops the animation before its end: the UI layer it hid comes back, and neither the
// flag nor the clear dialog follows.
TEST_F(Tamsel_01_01_ManagerTest, LeavingMidAnimationShowsTheUIAgainAndSkipsTheAnimationsEnd) {
  struct Case {
    const char* what;
    bool opening;
    // Seconds from the start of the animation: 3.0 leaves on op07 with the hot spots hidden, 7.5
    // on op16, the last picture of the opening.
    double leaveAfter;
    const char* onReturn;
  };
  const Case cases[] = {
      {"early in the opening", true, 3.0, "op01.svg"},
      {"in the opening after its hot spots came back", true, 7.5, "op01.svg"},
      {"in the ending", false, 0.5, "cat.svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    if (!c.opening) {
      SeeTheOpening();
      GiveSelected(stage::Potion);
    }
    Visit("Room01_01");
    if (!c.opening) {
      TapAt("Room01_01/Inputs/Cat");
    }
    EXPECT_FALSE(UIShown());
    Advance(c.leaveAfter);
    Visit("Elsewhere");
    EXPECT_TRUE(UIShown());
    // Longer than the 8 seconds of the opening and the 1 second of the ending, so an animation
    // that kept running would have reached its end by now.
    Advance(10);
    EXPECT_TRUE(UIShown());
    EXPECT_FALSE(ClearDialogShown());
    EXPECT_EQ(OpeningSeen(), !c.opening);

    // A broken-off opening starts over from its first picture; a broken-off ending is not resumed,
    // and the cat's usual picture is shown.
    Visit("Room01_01");
    EXPECT_EQ(PictureOf("Room01_01"), Picture(c.onReturn));
  }
}

TEST_F(Tamsel_01_01_ManagerTest, OnlyThePotionOnTheCatPlaysTheEnding) {
  struct Case {
    const char* what;
    void (*arrange)(Tamsel_01_01_ManagerTest&);
  };
  // Carrying the potion is not enough, it must be the selected item: the first two cases carry it
  // and differ only in the selection.
  const Case cases[] = {
      {"nothing selected", [](Tamsel_01_01_ManagerTest& t) { t.Give(stage::Potion); }},
      {"another item selected",
       [](Tamsel_01_01_ManagerTest& t) {
         t.Give(stage::Potion);
         t.GiveSelected(Coin);
       }},
      {"nothing carried", [](Tamsel_01_01_ManagerTest&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    SeeTheOpening();
    c.arrange(*this);
    Visit("Room01_01");
    const int writes = Writes();
    // Reading the sounds also drops them, so the list compared after the tap holds only what the
    // tap caused.
    Sounds();

    TapAt("Room01_01/Inputs/Cat");
    Advance(2);
    EXPECT_EQ(Sounds(), std::vector<RecordingAudio::Entry>{});
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(PictureOf("Room01_01"), Picture("cat.svg"));
    EXPECT_TRUE(InputsShown());
    EXPECT_FALSE(ClearDialogShown());
  }
}

TEST_F(Tamsel_01_01_ManagerTest, ThePotionPlaysTheEndingThenTheClearDialogAndCanDoSoAgain) {
  SeeTheOpening();
  GiveSelected(stage::Potion);
  const Slots bar = SlotItems();
  // The second pass needs no new potion, since the ending neither uses it up nor deselects it.
  for (int ending = 0; ending < 2; ++ending) {
    SCOPED_TRACE(ending);
    Visit("Room01_01");
    EXPECT_EQ(PictureOf("Room01_01"), Picture("cat.svg"));
    EXPECT_TRUE(InputsShown());
    const int writes = Writes();
    Sounds();

    TapAt("Room01_01/Inputs/Cat");
    EXPECT_EQ(Sounds(), PlayedOnce("meow"));
    EXPECT_EQ(PictureOf("Room01_01"), Picture("end1.svg"));
    EXPECT_FALSE(InputsShown()) << "and they stay hidden through the ending";
    EXPECT_FALSE(UIShown());
    Advance(0.5);
    EXPECT_EQ(PictureOf("Room01_01"), Picture("end2.svg"));
    EXPECT_FALSE(InputsShown());
    EXPECT_FALSE(ClearDialogShown());
    Advance(0.5);
    EXPECT_TRUE(ClearDialogShown());
    EXPECT_TRUE(ClearTextFromItsStart());
    EXPECT_TRUE(UIShown());
    EXPECT_EQ(SlotItems(), bar) << "the potion stays in the bar";
    EXPECT_EQ(Data().getItemStatus(stage::Potion), ItemStatus::Belonging);
    EXPECT_EQ(Writes(), writes) << "the ending saves nothing";

    // Back to the game as the clear dialog's buttons lead: the dialog closed, the room shown anew.
    At("ClearDialog").SetActive(false);
    Visit("Elsewhere");
    EXPECT_EQ(Items().GetSelectedItem(), stage::Potion) << "and stays selected";
  }
}

// Only the opening brings the hot spots back after fourteen frames: through an ending of more
// frames than that they stay hidden, and its end shows the clear dialog and nothing else.
TEST_F(Tamsel_01_01_ManagerTest, ALongEndingKeepsTheHotSpotsHiddenToItsEnd) {
  SeeTheOpening();
  GiveSelected(stage::Potion);
  std::vector<PictureHandle>& sprites = Cat().animeEndingParam.AnimeSprites;
  // A copy, because `sprites` refers to the script's own list and clear() empties it; the 16 new
  // entries then alternate between the two pictures.
  const std::vector<PictureHandle> two = sprites;
  sprites.clear();
  for (int k = 0; k < 16; ++k) {
    sprites.push_back(two[static_cast<std::size_t>(k) % two.size()]);
  }
  Visit("Room01_01");
  TapAt("Room01_01/Inputs/Cat");
  for (int k = 1; k <= 16; ++k) {
    SCOPED_TRACE("frame " + std::to_string(k));
    EXPECT_FALSE(InputsShown());
    EXPECT_FALSE(ClearDialogShown());
    Advance(0.5);
  }
  EXPECT_TRUE(ClearDialogShown());
  // The end of the ending does not bring them back; the next showing of the room does.
  EXPECT_FALSE(InputsShown());
}

// The hot spots come back before the opening ends; the potion given to the cat then is refused
// without a sound, so the ending can never run on top of the opening.
TEST_F(Tamsel_01_01_ManagerTest, ThePotionOnTheCatIsIgnoredWhileTheOpeningStillPlays) {
  GiveSelected(stage::Potion);
  Visit("Room01_01");
  // Fourteen frames of half a second: op15 has just appeared and the hot spots are back, with one
  // second of the opening left.
  Advance(7.0);
  ASSERT_TRUE(InputsShown());
  const int writes = Writes();
  Sounds();

  TapAt("Room01_01/Inputs/Cat");
  EXPECT_EQ(Sounds(), std::vector<RecordingAudio::Entry>{});
  EXPECT_EQ(Writes(), writes);
  EXPECT_EQ(PictureOf("Room01_01"), Picture("op15.svg")) << "the opening plays on";
  Advance(1.0);
  EXPECT_EQ(PictureOf("Room01_01"), Picture("cat.svg"));
  EXPECT_TRUE(OpeningSeen());
  EXPECT_TRUE(UIShown());
  // An ending that had been put off rather than refused would run its one second here and show the
  // dialog.
  Advance(2.0);
  EXPECT_FALSE(ClearDialogShown());
  EXPECT_EQ(PictureOf("Room01_01"), Picture("cat.svg"));

  TapAt("Room01_01/Inputs/Cat");
  EXPECT_EQ(Sounds(), PlayedOnce("meow")) << "once the opening is over the potion is taken";
  Advance(1.0);
  EXPECT_TRUE(ClearDialogShown());
}

}  // namespace
}  // namespace quindle
