/*
 * Covers a view with two uses in a fixed order: the pliers on the wire, then the key on the lock.
 * The first swaps the picture within the tap and runs no animation; the second hides the UI layer,
 * plays two frames of 0.5 seconds and then moves to another room. Both mark their item used at the
 * tap, so the look on a later visit follows from the item states even if the animation was cut
 * short.
 */
#include <gtest/gtest.h>

#include <vector>

#include "stage/Area01And02Fixture.h"
#include "stage/Tamsel_02_01_01_02_01_Manager.h"

namespace quindle {
namespace {

using testing::Area01And02Fixture;
using namespace testing::items;

class Tamsel_02_01_01_02_01_ManagerTest : public Area01And02Fixture {
 protected:
  bool WireShown() { return Shown(At("Room02_01_01_02_01/Wire")); }
  bool LockShown() { return Shown(At("Room02_01_01_02_01/Lock")); }
  // Counts the running sequences that belong to this room's script, which tells an immediate
  // change of picture from a very short animation.
  std::size_t Animations() {
    return engine.Sequences().RunningCount(
        ScriptAt<Tamsel_02_01_01_02_01_Manager>("Room02_01_01_02_01"));
  }
};

constexpr ItemTypes kPliers = ItemTypes::Item002;
constexpr ItemTypes kKey = ItemTypes::Item003;

TEST_F(Tamsel_02_01_01_02_01_ManagerTest,
       TheFirstUseChangesTheLookAtOnceTheSecondAnimatesAndMoves) {
  // Only the pliers are selected. The key is carried from the start but has to be selected before
  // the lock accepts it.
  GiveSelected(kPliers);
  Give(kKey);
  Visit("Room02_01_01_02_01");
  EXPECT_EQ(PictureOf("Room02_01_01_02_01"), Picture("wire.svg"));
  EXPECT_TRUE(WireShown());
  EXPECT_FALSE(LockShown());
  Sounds();

  TapAt("Room02_01_01_02_01/Wire");
  EXPECT_EQ(Sounds(), PlayedOnce("snip"));
  EXPECT_EQ(Data().getItemStatus(kPliers), ItemStatus::Used);
  EXPECT_EQ(PictureOf("Room02_01_01_02_01"), Picture("wire-cut.svg")) << "in the tap's frame";
  EXPECT_EQ(Animations(), 0u);
  EXPECT_FALSE(WireShown());
  EXPECT_TRUE(LockShown());
  EXPECT_TRUE(UIShown());
  // As long as the door's own animation, so a move wrongly tied to the first use would have
  // happened by now.
  Advance(1);
  EXPECT_EQ(CurrentRoomName(), "Room02_01_01_02_01") << "the first use stays in the view";

  Select(kKey);
  TapAt("Room02_01_01_02_01/Lock");
  EXPECT_EQ(Sounds(), PlayedOnce("unlock"));
  EXPECT_EQ(Data().getItemStatus(kKey), ItemStatus::Used);
  EXPECT_EQ(PictureOf("Room02_01_01_02_01"), Picture("door1.svg"));
  EXPECT_FALSE(LockShown());
  EXPECT_FALSE(UIShown());
  Advance(0.5);
  EXPECT_EQ(PictureOf("Room02_01_01_02_01"), Picture("door2.svg"));
  EXPECT_EQ(CurrentRoomName(), "Room02_01_01_02_01");
  // The second half second ends "door2.svg"; the move and the return of the UI layer come with
  // that end and not with the tap.
  Advance(0.5);
  EXPECT_EQ(CurrentRoomName(), "Hall");
  EXPECT_TRUE(UIShown());

  Visit("Room02_01_01_02_01");
  EXPECT_EQ(PictureOf("Room02_01_01_02_01"), Picture("door-open.svg"));
  EXPECT_FALSE(WireShown());
  EXPECT_FALSE(LockShown());
}

TEST_F(Tamsel_02_01_01_02_01_ManagerTest, AWrongItemOnEitherHotSpotDoesNothing) {
  struct Case {
    const char* spot;
    // Whether the pliers count as used before the visit. The lock is shown only after that, so
    // both lock rows need it.
    bool wireCut;
    ItemTypes selected;
  };
  const Case cases[] = {
      {"Room02_01_01_02_01/Wire", false, kKey},
      {"Room02_01_01_02_01/Wire", false, None},
      {"Room02_01_01_02_01/Lock", true, Coin},
      {"Room02_01_01_02_01/Lock", true, None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spot);
    Fresh();
    Give(kPliers);
    Give(kKey);
    Give(Coin);
    if (c.wireCut) {
      Items().RemoveItem(kPliers);
    }
    if (c.selected != None) {
      Select(c.selected);
    }
    Visit("Room02_01_01_02_01");
    // Read from the view instead of written in the table, since the wire rows and the lock rows
    // start from different pictures.
    const PictureHandle before = PictureOf("Room02_01_01_02_01");
    const int writes = Writes();
    Sounds();

    TapAt(c.spot);
    // Outlasts the one-second door animation, so a delayed move would show up in the room name.
    Advance(1.5);
    EXPECT_EQ(Sounds(), std::vector<RecordingAudio::Entry>{});
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(PictureOf("Room02_01_01_02_01"), before);
    EXPECT_EQ(CurrentRoomName(), "Room02_01_01_02_01");
  }
}

TEST_F(Tamsel_02_01_01_02_01_ManagerTest, LeftDuringTheSecondUseTheViewStaysLeftWithTheUIBack) {
  // Puts the wire in its cut state without a tap, leaving the lock as the hot spot on offer.
  Give(kPliers);
  Items().RemoveItem(kPliers);
  GiveSelected(kKey);
  Visit("Room02_01_01_02_01");
  TapAt("Room02_01_01_02_01/Lock");
  Advance(0.5);
  Visit("Elsewhere");
  EXPECT_TRUE(UIShown());
  // Only 0.5 seconds of the animation were left, so a surviving sequence would have moved the
  // player to the hall by now.
  Advance(2);
  EXPECT_EQ(CurrentRoomName(), "Elsewhere");

  Visit("Room02_01_01_02_01");
  // The key was used at the tap, so the door is open although its animation never finished.
  EXPECT_EQ(PictureOf("Room02_01_01_02_01"), Picture("door-open.svg"));
}

}  // namespace
}  // namespace quindle
