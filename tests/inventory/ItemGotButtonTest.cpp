/*
 * Tests the button that hands the player an item, using a listener that counts its Clicked events.
 * One test taps it twice: first with the item marked as used, then with the item already in the
 * bar.
 */
#include <gtest/gtest.h>

#include <vector>

#include "inventory/ItemGotButton.h"
#include "rooms/RoomSceneFixture.h"

namespace quindle {
namespace {

using testing::RoomSceneFixture;
using namespace testing::items;

// Counts the Clicked events of the button, as a scene-specific script would listen to them.
class ClickCounter : public Script {
 public:
  int clicks = 0;
  void Count() { ++clicks; }
};

using ItemGotButtonTest = RoomSceneFixture;

TEST_F(ItemGotButtonTest, GivesBackAUsedItemAndRaisesClickedEvenWhenItIsCarried) {
  Room& room = AddPlainRoom("Room01");
  auto& got = AddButton<ItemGotButton>(room.GetNode(), "Shelf", &ItemGotButton::OnClicked);
  ClickCounter& counter = Root("Listener").Add<ClickCounter>();
  Enter(room);
  got.item = Coin;
  got.Clicked.Subscribe(ItemGotButton::ClickHandler::Bind(counter, &ClickCounter::Count));
  // Only the record says the coin was used; it is in no slot, so the first tap has to bring it
  // back.
  Data().SaveItemStatus(Coin, ItemStatus::Used);
  // Discards the sounds so far, so the last check covers both taps.
  Sounds();

  Tap(got);
  EXPECT_EQ(SlotItems(), (Slots{Coin, None, None, None, None, None}));
  EXPECT_EQ(Data().getItemStatus(Coin), ItemStatus::Belonging);
  // Taken between the taps: the second one must raise Clicked again, yet write nothing.
  const int writes = Writes();
  Tap(got);
  EXPECT_EQ(counter.clicks, 2);
  EXPECT_EQ(Writes(), writes);
  EXPECT_EQ(SlotItems(), (Slots{Coin, None, None, None, None, None}));
  EXPECT_EQ(Sounds(), std::vector<RecordingAudio::Entry>{}) << "no sound of its own";
}

}  // namespace
}  // namespace quindle
