/*
 * Covers a key that can be reached only with the broom selected. Any other tap plays a failed
 * attempt that hides the UI layer and then puts the view back as it was, without a save. With the
 * broom, the key enters the bar at the tap and the reaching animation follows. The resting look
 * depends on whether the key was ever obtained, so the last test sets that state directly, without
 * the broom.
 */
#include <gtest/gtest.h>

#include "stage/Area01And02Fixture.h"
#include "stage/StageCatalogue.h"

namespace quindle {
namespace {

using testing::Area01And02Fixture;
using namespace testing::items;

class Tamsel_02_03_01_01_ManagerTest : public Area01And02Fixture {
 protected:
  bool KeyShown() { return Shown(At("Room02_03_01_01/Key")); }
  bool LakeShown() { return Shown(At("Room02_03_01_01/Lake")); }
};

constexpr ItemTypes kBroom = ItemTypes::Item001;

TEST_F(Tamsel_02_03_01_01_ManagerTest, EveryTapWithoutTheBroomSoundsAndPlaysTheFailedAttempt) {
  struct Case {
    const char* what;
    // Takes the fixture so that each arrangement can run after Fresh(), which would otherwise
    // clear it.
    void (*arrange)(Tamsel_02_03_01_01_ManagerTest&);
  };
  const Case cases[] = {
      {"nothing carried", [](Tamsel_02_03_01_01_ManagerTest&) {}},
      {"the broom carried, not selected",
       [](Tamsel_02_03_01_01_ManagerTest& t) { t.Give(kBroom); }},
      {"another item selected",
       [](Tamsel_02_03_01_01_ManagerTest& t) {
         t.Give(kBroom);
         t.GiveSelected(Coin);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    c.arrange(*this);
    // Taken after the arrangement and before any tap, so it already holds the broom or the coin
    // where the case gives them.
    const Slots bar = SlotItems();
    Visit("Room02_03_01_01");
    const int writes = Writes();
    Sounds();
    // The second tap shows that a failed attempt leaves the hot spot working and repeats in full.
    for (int tap = 0; tap < 2; ++tap) {
      SCOPED_TRACE(tap);
      TapAt("Room02_03_01_01/Key");
      EXPECT_EQ(Sounds(), PlayedOnce("rustle"));
      EXPECT_EQ(PictureOf("Room02_03_01_01"), Picture("miss1.svg"));
      // Hidden while the attempt plays, so a second tap cannot start another one on top of it.
      EXPECT_FALSE(KeyShown());
      EXPECT_FALSE(UIShown());
      Advance(0.5);
      EXPECT_EQ(PictureOf("Room02_03_01_01"), Picture("miss2.svg"));
      Advance(0.5);
      EXPECT_EQ(PictureOf("Room02_03_01_01"), Picture("gate-key.svg"));
      EXPECT_TRUE(KeyShown());
      EXPECT_FALSE(LakeShown());
      EXPECT_TRUE(UIShown());
    }
    // Covers both attempts together: neither may save anything.
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(SlotItems(), bar);
  }
}

TEST_F(Tamsel_02_03_01_01_ManagerTest, TheBroomTakesTheKeyAndStaysInTheBar) {
  GiveSelected(kBroom);
  Visit("Room02_03_01_01");
  Sounds();

  TapAt("Room02_03_01_01/Key");
  EXPECT_EQ(Sounds(), PlayedOnce("rustle"));
  // The key takes the next free slot at the tap, before the animation has run, and the broom keeps
  // the first.
  EXPECT_EQ(SlotItems(), (Slots{kBroom, stage::HouseKey, None, None, None, None}));
  EXPECT_EQ(Data().getItemStatus(stage::HouseKey), ItemStatus::Belonging);
  EXPECT_EQ(PictureOf("Room02_03_01_01"), Picture("reach1.svg"));
  EXPECT_FALSE(KeyShown());
  // Unlike the failed attempt, the successful one leaves the UI layer shown while it plays.
  EXPECT_TRUE(UIShown());
  Advance(1.0);
  EXPECT_EQ(PictureOf("Room02_03_01_01"), Picture("gate.svg"));
  EXPECT_FALSE(KeyShown());
  EXPECT_TRUE(LakeShown());
  // Getting the key does not use up the broom, which is still carried afterwards.
  EXPECT_EQ(Data().getItemStatus(kBroom), ItemStatus::Belonging);
}

// The look follows the key itself, not the broom's use.
TEST_F(Tamsel_02_03_01_01_ManagerTest, TheKeyGotByAnyMeansTakesTheKeyAndItsHotSpotAway) {
  struct Case {
    const char* what;
    bool usedUp;
  };
  // Both states past the pick-up are tried, because a look that tested only for a carried key
  // would bring it back once the key was used.
  for (const Case& c : {Case{"carried", false}, Case{"used up", true}}) {
    SCOPED_TRACE(c.what);
    Fresh();
    Give(stage::HouseKey);
    if (c.usedUp) {
      Items().RemoveItem(stage::HouseKey);
    }
    Visit("Room02_03_01_01");
    EXPECT_EQ(PictureOf("Room02_03_01_01"), Picture("gate.svg"));
    EXPECT_FALSE(KeyShown());
    EXPECT_TRUE(LakeShown());
  }
}

}  // namespace
}  // namespace quindle
