/*
 * Tests rooms where a selected item is used on a hot spot, both the plain kind and the kind that
 * moves the player afterwards. MakeLock builds a room opened by the key, and each test fills the
 * bar, enters, taps the lock and steps the virtual clock through the animation. The two animation
 * pictures last half a second each, so the first shows at the tap, the second at 0.5 and the final
 * look at 1.0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rooms/MoveAfterUseRoomManager.h"
#include "rooms/RoomSceneFixture.h"
#include "rooms/UseRoomManager.h"

namespace quindle {
namespace {

using testing::RoomSceneFixture;
using namespace testing::items;

// A lock that takes the key: two animation pictures, the use hot spot and an input node shown
// after the use.
class UseRoomTest : public RoomSceneFixture {
 protected:
  // Kind must have UseRoomManager's useParam, as MoveAfterUseRoomManager does. A test may still
  // change the parameters after this returns, as long as it does so before entering the room.
  template <class Kind = UseRoomManager>
  Kind& MakeLock() {
    Kind& room = AddRoom<Kind>("Room01");
    UseParameter& use = room.useParam;
    DescribeKeyLock(room, use, "unlock");
    use.AfterInputUI = &AddNode(room.GetNode(), "Drawer");
    use.AnimeParam.AnimeSprites = {Picture("turn1.svg"), Picture("turn2.svg")};
    return room;
  }
  EventButton& Lock(const UseRoomManager& room) { return *room.useParam.UseButton; }
};

TEST_F(UseRoomTest, TheRightItemIsUsedUpAndSavedBeforeTheAnimationThenTheRoomOpens) {
  UseRoomManager& room = MakeLock();
  Give(Coin);
  // The coin takes slot 0 and the key slot 1, which is why slot 1 is the one checked after the
  // use.
  GiveSelected(Key);
  Enter(room);
  EXPECT_EQ(RoomPicture(room), Picture("locked.svg"));
  EXPECT_FALSE(Shown(room.useParam.AfterInputUI.Get()));
  // Drops whatever entering the room recorded, so the next call returns the tap's sounds alone.
  Sounds();

  Tap(Lock(room));
  EXPECT_EQ(Sounds(), PlayedOnce("unlock"));
  EXPECT_EQ(SlotItems(), (Slots{Coin, None, None, None, None, None}));
  // Checked before the clock moves: the use is on record even if the animation never finishes.
  EXPECT_EQ(Data().getItemStatus(Key), ItemStatus::Used);
  EXPECT_EQ(Data().GetBelongingItem(1), None) << "the slot is saved at the tap";
  EXPECT_EQ(RoomPicture(room), Picture("turn1.svg"));
  EXPECT_FALSE(Shown(Lock(room))) << "no second use while the animation plays";

  Advance(0.5);
  EXPECT_EQ(RoomPicture(room), Picture("turn2.svg"));
  Advance(0.5);
  EXPECT_EQ(RoomPicture(room), Picture("open.svg"));
  EXPECT_TRUE(Shown(room.useParam.AfterInputUI.Get()));
  EXPECT_FALSE(Shown(Lock(room)));
}

// The refusal has to be complete: no sound, no write to the save folder, no change to bar, picture
// or hot spot.
TEST_F(UseRoomTest, AWrongOrMissingSelectionDoesNothingAtAll) {
  struct Case {
    const char* what;
    void (*arrange)(UseRoomTest&);
  };
  const Case cases[] = {
      {"another item selected",
       [](UseRoomTest& t) {
         t.GiveSelected(Coin);
         t.Give(Key);
       }},
      {"the key carried but not selected", [](UseRoomTest& t) { t.Give(Key); }},
      {"nothing carried", [](UseRoomTest&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs an empty record and bar, or the items of the case before would still be
    // carried.
    StartOver();
    UseRoomManager& room = MakeLock();
    c.arrange(*this);
    Enter(room);
    const Slots before = SlotItems();
    const int writes = Writes();
    Sounds();

    Tap(Lock(room));
    // Longer than the whole one-second animation, so one started by mistake would show in the
    // checks below.
    Advance(1.5);
    EXPECT_EQ(Sounds(), std::vector<RecordingAudio::Entry>{});
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(SlotItems(), before);
    EXPECT_EQ(RoomPicture(room), Picture("locked.svg"));
    EXPECT_TRUE(Shown(Lock(room)));
  }
}

// With RemoveItem off the key never becomes Used, so its status cannot tell the room that the lock
// was opened. Only UsedFlag can: with None the picture falls back to locked.svg once the animation
// ends, with LogicFlag007 it becomes open.svg.
TEST_F(UseRoomTest, AUseThatKeepsTheItemIsRememberedOnlyThroughItsFlag) {
  struct Case {
    LogicFlags flag;
    const char* afterwards;
  };
  const Case cases[] = {{LogicFlags::None, "locked.svg"}, {LogicFlags::LogicFlag007, "open.svg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.afterwards);
    StartOver();
    UseRoomManager& room = MakeLock();
    room.useParam.RemoveItem = false;
    room.useParam.UsedFlag = c.flag;
    GiveSelected(Key);
    Enter(room);
    Sounds();

    Tap(Lock(room));
    EXPECT_EQ(Sounds(), PlayedOnce("unlock")) << "an accepted use is heard either way";
    EXPECT_EQ(RoomPicture(room), Picture("turn1.svg"));
    Advance(1.0);
    EXPECT_EQ(RoomPicture(room), Picture(c.afterwards));
    EXPECT_EQ(Items().GetSelectedItem(), Key) << "the item stays in the bar, still selected";
    EXPECT_EQ(Data().getItemStatus(Key), ItemStatus::Belonging);

    // Leaving and coming back makes the room work out its look again from the record instead of
    // keeping the last picture.
    Enter(AddPlainRoom("Room02"));
    Enter(room);
    EXPECT_EQ(RoomPicture(room), Picture(c.afterwards));
  }
}

TEST_F(UseRoomTest, AnItemGivenByTheUseTakesTheFreedSlot) {
  UseRoomManager& room = MakeLock();
  room.useParam.ItemGotAfterUsed = Rope;
  Give(Coin);
  GiveSelected(Key);
  // Fills slot 2, so the rope can only land in slot 1 by taking the key's place; appended, it
  // would come after the gem.
  Give(Gem);
  Enter(room);

  Tap(Lock(room));
  EXPECT_EQ(SlotItems(), (Slots{Coin, Rope, Gem, None, None, None}));
  EXPECT_EQ(Data().GetBelongingItem(1), Rope);
  EXPECT_EQ(Data().getItemStatus(Rope), ItemStatus::Belonging);
}

TEST_F(UseRoomTest, AMoveRoomLeftMidAnimationStaysLeftAndShowsItsUsedLookOnReturn) {
  Room& hall = AddPlainRoom("Hall");
  Room& cellar = AddPlainRoom("Cellar");
  auto& room = MakeLock<MoveAfterUseRoomManager>();
  room.destinationRoom = &cellar;
  room.useParam.AnimeParam.HideUIDuringAnime = true;
  GiveSelected(Key);
  Enter(room);

  Tap(Lock(room));
  EXPECT_FALSE(UIShown());
  Advance(0.5);
  Enter(hall);
  // The animation had half a second left when the room was left, so this is ample time for a
  // surviving one to move the player to the cellar.
  Advance(2);
  EXPECT_EQ(CurrentRoomName(), "Hall") << "the stopped animation never moves the player";
  // The animation hid the UI and was cut short, so leaving the room has to bring it back.
  EXPECT_TRUE(UIShown());
  EXPECT_EQ(Data().getItemStatus(Key), ItemStatus::Used);

  Enter(room);
  EXPECT_EQ(RoomPicture(room), Picture("open.svg"));
  EXPECT_FALSE(Shown(Lock(room)));
}

TEST_F(UseRoomTest, AMoveRoomMovesOnceTheUseAnimationHasEnded) {
  Room& cellar = AddPlainRoom("Cellar");
  auto& room = MakeLock<MoveAfterUseRoomManager>();
  room.destinationRoom = &cellar;
  Give(Coin);
  Enter(room);
  Select(Coin);
  Tap(Lock(room));
  Advance(1.5);
  EXPECT_EQ(CurrentRoomName(), "Room01") << "a wrong item moves nobody";

  // The same visit goes on: the refused coin must not have used up the hot spot.
  GiveSelected(Key);
  Tap(Lock(room));
  Advance(0.5);
  EXPECT_EQ(CurrentRoomName(), "Room01");
  Advance(0.5);
  EXPECT_EQ(CurrentRoomName(), "Cellar");
  EXPECT_EQ(Data().getItemStatus(Key), ItemStatus::Used);
}

}  // namespace
}  // namespace quindle
