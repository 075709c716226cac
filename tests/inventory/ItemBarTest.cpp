/*
 * Checks the six-slot item bar against three things at once: what the slots show, what the record
 * has saved and what state each item is in. Items go in and out through the item manager, while
 * selection and zoom are driven by tapping slots. The write count of the file layer serves to
 * prove that refused or repeated operations store nothing, and a restart proves that the bar can
 * be rebuilt from the saved slots.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "navigation/GameSceneFixture.h"
#include "platform/ImageView.h"
#include "state/DataManager.h"

namespace quindle {
namespace {

using testing::GameSceneFixture;
using Status = ItemButton::ButtonStatus;
using Slots = std::vector<ItemTypes>;
using Statuses = std::vector<Status>;

constexpr ItemTypes None = ItemTypes::None;
constexpr ItemTypes A = ItemTypes::Item001;
constexpr ItemTypes B = ItemTypes::Item002;
constexpr ItemTypes C = ItemTypes::Item003;
constexpr ItemTypes D = ItemTypes::Item004;

class ItemBarTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    LoadGame();
    Press("ContinueButton");
  }
  DataManager& Data() { return DataManager::Instance(); }
  // Slots count from 0. This is the item's picture in the child node; the slot node has an
  // ImageView of its own for its background.
  const ImageView& SlotPicture(int slot) {
    return *At("ItemSlot" + std::to_string(slot) + "/ItemImage").Get<ImageView>();
  }
};

// A, B and C fill slots 0 to 2 and removing B empties slot 1 without moving C. D then goes into
// slot 1, not into the untouched slot 3.
TEST_F(ItemBarTest, ItemsTakeTheLowestEmptySlotAndAGapStaysUntilFilled) {
  Items().AddItem(A);
  Items().AddItem(B);
  Items().AddItem(C);
  Items().RemoveItem(B);
  EXPECT_EQ(SlotItems(), (Slots{A, None, C, None, None, None}));
  EXPECT_EQ(SavedSlots(), SlotItems());
  EXPECT_EQ(Data().getItemStatus(B), ItemStatus::Used);
  EXPECT_FALSE(SlotPicture(1).Enabled());
  EXPECT_FALSE(Pressable("ItemSlot1")) << "an empty slot cannot be tapped";

  Items().AddItem(D);
  EXPECT_EQ(SlotItems(), (Slots{A, D, C, None, None, None}));
  EXPECT_EQ(SavedSlots(), SlotItems());
  EXPECT_EQ(Data().getItemStatus(D), ItemStatus::Belonging);
  EXPECT_TRUE(SlotPicture(1).Enabled());
  EXPECT_EQ(SlotPicture(1).GetPicture(), ItemPicture(D));
  EXPECT_TRUE(Pressable("ItemSlot1"));
}

TEST_F(ItemBarTest, ACarriedItemAgainOrAnAbsentItemRemovedWritesNothing) {
  Items().AddItem(A);
  Items().AddItem(B);
  Items().RemoveItem(B);
  // Counted after the setup, so the three calls that follow must add no write: A is carried, C was
  // never taken and B is already used up.
  const int writes = fileOps.write_calls();
  Items().AddItem(A);
  Items().RemoveItem(C);
  Items().RemoveItem(B);
  EXPECT_EQ(fileOps.write_calls(), writes);
  EXPECT_EQ(SlotItems(), (Slots{A, None, None, None, None, None}));
  EXPECT_EQ(Data().getItemStatus(B), ItemStatus::Used);
  EXPECT_EQ(Data().getItemStatus(C), ItemStatus::None);
}

TEST_F(ItemBarTest, ASeventhItemIsRefusedWithNothingStored) {
  // Ids start at 0, so the loop fills the bar with different items, and the id equal to
  // MAX_ITEM_NUM is the first without a slot.
  for (int id = 0; id < ItemManager::MAX_ITEM_NUM; ++id) {
    Items().AddItem(static_cast<ItemTypes>(id));
  }
  const Slots full = SlotItems();
  const int writes = fileOps.write_calls();
  const auto seventh = static_cast<ItemTypes>(ItemManager::MAX_ITEM_NUM);

  // The exception must come before any change: the bar, the saved slots, the item's status and the
  // write count are all compared afterwards.
  EXPECT_THROW(Items().AddItem(seventh), std::out_of_range);
  EXPECT_EQ(SlotItems(), full);
  EXPECT_EQ(SavedSlots(), full);
  EXPECT_EQ(Data().getItemStatus(seventh), ItemStatus::None);
  EXPECT_EQ(fileOps.write_calls(), writes);
}

TEST_F(ItemBarTest, TapsSelectZoomAndUnzoomAcrossTwoSlots) {
  Items().AddItem(A);
  Items().AddItem(B);
  const PictureHandle normal = Picture("slot.svg");
  const PictureHandle selected = Picture("slot_selected.svg");
  // Each row continues from the state the row before it left, so the order matters. A slot goes
  // from none to selected to zoomed and back to none. In the seventh row slot 0 is zoomed and a
  // tap on slot 1 only selects it, leaving the close-up on A; the eighth row then zooms slot 1 and
  // slot 0 falls back to none.
  const struct {
    const char* tap;
    Statuses after;
    bool closeUpOpen;
    ItemTypes closeUpShows;  // when open
    ItemTypes selectedItem;
  } steps[] = {
      {"ItemSlot0", {Status::Selected, Status::None}, false, None, A},
      {"ItemSlot1", {Status::None, Status::Selected}, false, None, B},
      {"ItemSlot1", {Status::None, Status::Zoomed}, true, B, None},
      {"ItemSlot1", {Status::None, Status::None}, false, None, None},
      {"ItemSlot0", {Status::Selected, Status::None}, false, None, A},
      {"ItemSlot0", {Status::Zoomed, Status::None}, true, A, None},
      {"ItemSlot1", {Status::Zoomed, Status::Selected}, true, A, B},
      {"ItemSlot1", {Status::None, Status::Zoomed}, true, B, None},
      {"ItemSlot1", {Status::None, Status::None}, false, None, None},
  };
  int n = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(::testing::Message() << "step " << ++n << ": tap " << step.tap);
    Press(step.tap);
    const Statuses now = SlotStatuses();
    // The other four slots stay empty, so only the first two are compared.
    EXPECT_EQ(Statuses(now.begin(), now.begin() + 2), step.after);
    EXPECT_EQ(Shown("ItemDialog"), step.closeUpOpen);
    if (step.closeUpOpen) {
      EXPECT_EQ(At("ItemDialog").Get<ItemDialog>()->ItemType, step.closeUpShows);
      EXPECT_EQ(At("ItemDialog/ItemImage").Get<ImageView>()->GetPicture(),
                ItemPicture(step.closeUpShows));
    }
    EXPECT_EQ(Pressable("ArrowRight"), !step.closeUpOpen);
    // A zoomed item no longer counts as selected, which is why the table has None after each
    // second tap.
    EXPECT_EQ(Items().GetSelectedItem(), step.selectedItem);
    for (int slot = 0; slot < 2; ++slot) {
      // Selected and zoomed slots share one background; only the status tells them apart.
      EXPECT_EQ(At("ItemSlot" + std::to_string(slot)).Get<ImageView>()->GetPicture(),
                step.after[slot] == Status::None ? normal : selected);
    }
  }
}

TEST_F(ItemBarTest, ATapStopsAndReplaysTheItemSound) {
  Items().AddItem(A);
  // Drops the sounds made on the way into the game, so the list below holds the tap's two entries
  // alone.
  audio->Clear();
  Press("ItemSlot0");
  EXPECT_EQ(audio->Entries(),
            (std::vector<RecordingAudio::Entry>{{"stopped", "item"}, {"played", "item"}}));
}

TEST_F(ItemBarTest, TheBarIsRebuiltFromTheSavedSlotsWithTheirGaps) {
  Items().AddItem(A);
  Items().AddItem(B);
  Items().AddItem(C);
  Items().RemoveItem(B);
  // Leaves a slot selected before the restart, so the later check for no status shows that the
  // selection is not carried over.
  Press("ItemSlot2");

  Restart();
  EXPECT_EQ(SlotItems(), Slots(6, None)) << "nothing is shown before the game screen";
  Press("ContinueButton");
  EXPECT_EQ(SlotItems(), (Slots{A, None, C, None, None, None}));
  EXPECT_EQ(SlotStatuses(), Statuses(6, Status::None));
  EXPECT_FALSE(Pressable("ItemSlot1"));
  EXPECT_EQ(SlotPicture(2).GetPicture(), ItemPicture(C));
}

}  // namespace
}  // namespace quindle
