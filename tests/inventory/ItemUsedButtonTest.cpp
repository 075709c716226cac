/*
 * Tests a spot in a room that accepts one particular item. The fixture builds the room, the spot
 * and a listener that counts Clicked, then enters the room. Each test chooses what is carried and
 * selected, taps the spot and compares clicks, writes, flag and bar.
 */
#include <gtest/gtest.h>

#include <vector>

#include "inventory/ItemUsedButton.h"
#include "rooms/RoomSceneFixture.h"

namespace quindle {
namespace {

using testing::RoomSceneFixture;
using namespace testing::items;

constexpr LogicFlags Flag = LogicFlags::LogicFlag009;

// Counts the Clicked events of a button, as a scene-specific script would listen to them.
class ClickCounter : public Script {
 public:
  int clicks = 0;
  void Count() { ++clicks; }
};

class ItemUsedButtonTest : public RoomSceneFixture {
 protected:
  ItemUsedButtonTest() {
    Room& room = AddPlainRoom("Room01");
    spot = &AddButton<ItemUsedButton>(room.GetNode(), "Keyhole", &ItemUsedButton::OnClicked);
    spot->item = Key;
    spot->usedFlag = Flag;
    spot->Clicked.Subscribe(ItemUsedButton::ClickHandler::Bind(counter, &ClickCounter::Count));
    Enter(room);
  }

  // Initialised before the constructor's body runs, which is what lets the body bind the counter
  // to Clicked.
  ClickCounter& counter = Root("Listener").Add<ClickCounter>();
  ItemUsedButton* spot = nullptr;
};

TEST_F(ItemUsedButtonTest, AnythingButTheSelectedItemIsIgnoredSilently) {
  // The key is carried but the coin is selected, so merely having the right item must not be
  // enough.
  Give(Key);
  GiveSelected(Coin);
  const int writes = Writes();
  Sounds();
  Tap(*spot);
  Items().ResetItemStatus();  // nothing selected
  Tap(*spot);
  EXPECT_EQ(counter.clicks, 0);
  EXPECT_EQ(Writes(), writes);
  EXPECT_FALSE(Data().IsClearFlag(Flag));
  EXPECT_EQ(Sounds(), std::vector<RecordingAudio::Entry>{});
}

TEST_F(ItemUsedButtonTest, KeepingTheItemAllowsTheUseAgainAndSetsTheFlagEachTime) {
  spot->removeItem = false;
  GiveSelected(Key);
  for (int use = 1; use <= 2; ++use) {
    // Read anew for each use, so each tap must cause a write of its own.
    const int writes = Writes();
    Tap(*spot);
    EXPECT_EQ(counter.clicks, use);
    EXPECT_TRUE(Data().IsClearFlag(Flag));
    EXPECT_GT(Writes(), writes) << "the flag is written again";
    EXPECT_EQ(Items().GetSelectedItem(), Key) << "the item stays, still selected";
  }
}

TEST_F(ItemUsedButtonTest, RemovingTheItemAllowsOneUseOnly) {
  // With no flag to set, the use must still raise Clicked and take the item.
  spot->usedFlag = LogicFlags::None;
  GiveSelected(Key);
  Tap(*spot);
  EXPECT_EQ(counter.clicks, 1);
  EXPECT_EQ(SlotItems(), Slots(6, None));
  EXPECT_EQ(Data().getItemStatus(Key), ItemStatus::Used);
  const int writes = Writes();
  // The key has left the bar, so this tap finds nothing to use.
  Tap(*spot);
  EXPECT_EQ(counter.clicks, 1);
  EXPECT_EQ(Writes(), writes);
}

}  // namespace
}  // namespace quindle
