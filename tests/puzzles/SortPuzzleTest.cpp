/*
 * Drives a sort puzzle, where the player lays items from the bar on three plates until each plate
 * holds the item it wants. Each plate has its own flag, which stores the id of the item lying on
 * it. A tap first takes back what lies there and then puts down the selected item if it is one of
 * the answers. When the plates match, the room saves its solved flag, plays the animation and
 * closes the plates, and the derived rooms then offer a pick-up or move the player on. Tests
 * prepare plates through the saved data before entering the room.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzles/GetAfterSortRoomManager.h"
#include "puzzles/MoveAfterSortRoomManager.h"
#include "puzzles/SortRoomManager.h"
#include "rooms/RoomSceneFixture.h"

namespace quindle {
namespace {

using testing::RoomSceneFixture;
using namespace testing::items;

// A plate's flag stores these values as numbers. The 10 and 12 expected further down are Apple and
// Plum, one less than the number in their names.
constexpr ItemTypes Apple = ItemTypes::Item011;
constexpr ItemTypes Pear = ItemTypes::Item012;
constexpr ItemTypes Plum = ItemTypes::Item013;
constexpr ItemTypes Stone = ItemTypes::Item014;
constexpr LogicFlags Solved = LogicFlags::LogicFlag050;
// One flag per plate, in plate order: PlateFlags[i] belongs to sortParams[i].
constexpr LogicFlags PlateFlags[] = {LogicFlags::LogicFlag045, LogicFlags::LogicFlag046,
                                     LogicFlags::LogicFlag047};

// A sort room that counts how often it was solved.
class CountingSortRoom : public SortRoomManager {
 public:
  int corrects = 0;
  // Overrides the hook without calling the base version, so solving this room only counts up, and
  // a test can see that it happened exactly once.
  void Correct() override { ++corrects; }
};

// Three plates that want an apple, a pear and a plum, in that order; each plate draws each fruit
// with a picture of its own ("plate1-pear.svg").
class SortPuzzleTest : public RoomSceneFixture {
 protected:
  template <class Kind = CountingSortRoom>
  Kind& MakeTable() {
    Kind& room = AddRoom<Kind>("Room01");
    room.defaultSprite = Picture("table.svg");
    room.logicFlag = Solved;
    room.answers = {Apple, Pear, Plum};
    room.animeParam.AnimeSprites = {Picture("glow.svg")};
    for (int i = 0; i < 3; ++i) {
      const std::string plate = "plate" + std::to_string(i);
      SortParameter p;
      p.SortButton = &AddHotSpot(room.GetNode(), plate, "clink");
      p.ItemImage = &AddNode(room.GetNode(), plate + "Item").template Add<ImageView>();
      for (const char* fruit : {"apple", "pear", "plum"}) {
        // The pictures follow the order of the answers, so an item's index there also finds its
        // picture: a pear, index 1, on plate 2 shows plate2-pear.svg.
        p.ItemSprites.push_back(Picture(plate + "-" + fruit + ".svg"));
      }
      p.SortLogicFlag = PlateFlags[i];
      room.sortParams.push_back(p);
    }
    return room;
  }
  EventButton& Plate(const SortRoomManager& room, int i) {
    return *room.sortParams.at(static_cast<std::size_t>(i)).SortButton;
  }
  // What each plate shows: the picture of its item, or "-" when its item image is hidden.
  std::vector<std::string> OnPlates(const SortRoomManager& room) {
    std::vector<std::string> out;
    for (const SortParameter& p : room.sortParams) {
      out.push_back(Shown(p.ItemImage.Get()) ? p.ItemImage->GetPicture()->Name() : "-");
    }
    return out;
  }
  std::vector<int> Stored() {
    std::vector<int> out;
    for (LogicFlags f : PlateFlags) {
      out.push_back(static_cast<int>(Data().GetFlagStatus(f)));
    }
    return out;
  }
  // Writes both halves of an item lying on a plate: the plate's flag holds its id, and the item
  // counts as Used. Call it before entering the room, so that the first drawing already shows the
  // item.
  void Lay(LogicFlags plate, ItemTypes item) {
    Data().SaveFlagStatus(plate, static_cast<LogicStatus>(item));
    Data().SaveItemStatus(item, ItemStatus::Used);
  }
};

TEST_F(SortPuzzleTest, OneTapTakesBackThenPutsTheSelectedAnswerItem) {
  struct Case {
    const char* what;
    ItemTypes lying;     // on plate 1 before the tap (None: empty)
    ItemTypes selected;  // None: no selection
    std::vector<int> stored;
    std::string drawn;
    Slots bar;
    bool heard;
  };
  const std::vector<Case> cases = {
      {"empty plate, nothing selected",
       None,
       None,
       {0, 0, 0},
       "-",
       Slots{Stone, None, None, None, None, None},
       false},
      {"empty plate, an answer item",
       None,
       Plum,
       {0, 12, 0},
       "plate1-plum.svg",
       Slots{Stone, None, None, None, None, None},
       true},
      {"empty plate, not an answer item",
       None,
       Stone,
       {0, 0, 0},
       "-",
       Slots{Stone, None, None, None, None, None},
       false},
      {"taken back", Plum, None, {0, 0, 0}, "-", Slots{Stone, Plum, None, None, None, None}, true},
      // The plum comes back before the apple leaves, so it cannot take the apple's slot.
      {"swapped",
       Plum,
       Apple,
       {0, 10, 0},
       "plate1-apple.svg",
       Slots{Stone, None, Plum, None, None, None},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOver();
    auto& room = MakeTable();
    Give(Stone);
    if (c.lying != None) {
      Lay(PlateFlags[1], c.lying);
    }
    if (c.selected != None) {
      // With the stone in slot 0, the swap case gets its apple in slot 1. The plum then comes back
      // to slot 2, and slot 1 empties when the apple goes down.
      GiveSelected(c.selected);
    }
    Enter(room);
    Sounds();
    const int writes = Writes();

    Tap(Plate(room, 1));
    EXPECT_EQ(Stored(), c.stored);
    EXPECT_EQ(OnPlates(room), (std::vector<std::string>{"-", c.drawn, "-"}));
    EXPECT_EQ(SlotItems(), c.bar);
    EXPECT_EQ(Sounds(), c.heard ? PlayedOnce("clink") : std::vector<RecordingAudio::Entry>{});
    EXPECT_EQ(Writes() > writes, c.heard) << "a tap that changes nothing saves nothing";
    EXPECT_EQ(room.corrects, 0);
  }
}

TEST_F(SortPuzzleTest, AWronglyWrittenPlateIsEmptiedWithoutGivingAnythingBack) {
  auto& room = MakeTable();
  // No item has the id -1. The tap must still set the flag back to 0, so the plate is empty again,
  // and must not add anything to the bar.
  Data().SaveFlagStatus(PlateFlags[0], static_cast<LogicStatus>(-1));
  Enter(room);
  Sounds();
  Tap(Plate(room, 0));
  EXPECT_EQ(Stored(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(SlotItems(), Slots(6, None));
  EXPECT_EQ(Sounds(), PlayedOnce("clink"));
}

TEST_F(SortPuzzleTest, TheLastRightItemSolvesItOnceAndThePlatesCloseForGood) {
  auto& room = MakeTable();
  Lay(PlateFlags[0], Apple);
  Lay(PlateFlags[2], Plum);
  GiveSelected(Pear);
  Enter(room);
  Sounds();

  Tap(Plate(room, 1));
  EXPECT_EQ(Sounds(), PlayedOnce("correct")) << "no plate sound on the solving tap";
  EXPECT_TRUE(Data().IsClearFlag(Solved));
  EXPECT_EQ(room.corrects, 1);
  EXPECT_EQ(RoomPicture(room), Picture("glow.svg"));
  EXPECT_EQ(OnPlates(room), (std::vector<std::string>(3, "-")));
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Shown(Plate(room, i)));
  }

  Advance(0.5);
  EXPECT_EQ(RoomPicture(room), Picture("table.svg"));
  const std::vector<std::string> solved = {"plate0-apple.svg", "plate1-pear.svg",
                                           "plate2-plum.svg"};
  EXPECT_EQ(OnPlates(room), solved);
  // Leaving and coming back makes the room draw itself from the saved state, which must show the
  // solved plates without calling Correct() a second time.
  Enter(AddPlainRoom("Room02"));
  Enter(room);
  EXPECT_EQ(OnPlates(room), solved);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Shown(Plate(room, i))) << "a solved arrangement cannot be changed";
  }
  EXPECT_EQ(room.corrects, 1);
}

TEST_F(SortPuzzleTest, ASwapThatCompletesTheArrangementSolvesIt) {
  auto& room = MakeTable();
  Lay(PlateFlags[0], Apple);
  Lay(PlateFlags[1], Plum);
  GiveSelected(Pear);
  Enter(room);
  // This tap is a swap: the plum returns to bar slot 1, as the pear still holds slot 0, and the
  // pear goes on plate 1. Plate 2 is still empty, so nothing is solved yet.
  Tap(Plate(room, 1));
  EXPECT_FALSE(Data().IsClearFlag(Solved));
  EXPECT_EQ(SlotItems(), (Slots{None, Plum, None, None, None, None}));
  Select(Plum);
  Tap(Plate(room, 2));
  EXPECT_TRUE(Data().IsClearFlag(Solved));
  EXPECT_EQ(room.corrects, 1);
}

TEST_F(SortPuzzleTest, TheArrangementSurvivesARestart) {
  {
    // The inner scope keeps this reference from being used after Restart(); the second half builds
    // its own table and has only the saved data to draw it from.
    auto& room = MakeTable();
    Give(Apple);
    Give(Plum);
    Enter(room);
    Select(Apple);
    Tap(Plate(room, 0));
    Select(Plum);
    Tap(Plate(room, 2));
  }
  Restart();
  auto& room = MakeTable();
  Enter(room);
  EXPECT_EQ(OnPlates(room), (std::vector<std::string>{"plate0-apple.svg", "-", "plate2-plum.svg"}));
  EXPECT_EQ(SlotItems(), Slots(6, None)) << "what lies on a plate is not in the bar";
  EXPECT_EQ(Data().getItemStatus(Apple), ItemStatus::Used);
  EXPECT_TRUE(Shown(Plate(room, 0)));
}

TEST_F(SortPuzzleTest, AfterSolvingAGetAfterSortRoomOffersItsPickUp) {
  auto& room = MakeTable<GetAfterSortRoomManager>();
  GetParameter& get = room.getParam;
  get.ItemType = Stone;
  // The room shows table.svg until it is solved, then stone.svg while the stone can be taken, and
  // bare.svg after that.
  get.BeforeSprite = Picture("stone.svg");
  get.AfterSprite = Picture("bare.svg");
  get.GetButton = &AddHotSpot(room.GetNode(), "Stone", "pick");
  get.AnimeParam.AnimeSprites = {Picture("lift.svg")};
  Lay(PlateFlags[0], Apple);
  Lay(PlateFlags[1], Pear);
  GiveSelected(Plum);
  Enter(room);
  EXPECT_EQ(RoomPicture(room), Picture("table.svg"));
  EXPECT_FALSE(Shown(*get.GetButton));

  Tap(Plate(room, 2));
  EXPECT_FALSE(Shown(*get.GetButton)) << "hidden while the solving animation plays";
  Advance(0.5);
  EXPECT_EQ(RoomPicture(room), Picture("stone.svg"));
  EXPECT_TRUE(Shown(*get.GetButton));
  // Unlike the plain sort room, this one does not draw the fruits again after solving, since the
  // pick-up's picture takes over.
  EXPECT_EQ(OnPlates(room), (std::vector<std::string>(3, "-")));
  EXPECT_FALSE(Shown(Plate(room, 0)));

  Sounds();
  Tap(*get.GetButton);
  EXPECT_EQ(Sounds(), std::vector<RecordingAudio::Entry>{}) << "this pick-up has no sound";
  EXPECT_EQ(SlotItems(), (Slots{Stone, None, None, None, None, None}));
  EXPECT_FALSE(Shown(*get.GetButton));
  Advance(0.5);
  EXPECT_EQ(RoomPicture(room), Picture("bare.svg"));
  EXPECT_FALSE(Shown(*get.GetButton));

  // Used up somewhere else and gone from the bar: the room does not offer it again.
  Enter(AddPlainRoom("Elsewhere"));
  Items().RemoveItem(Stone);
  // The bar no longer holds the stone, so its saved status is what must tell the room that it was
  // taken.
  Data().SaveItemStatus(Stone, ItemStatus::Used);
  Enter(room);
  EXPECT_EQ(RoomPicture(room), Picture("bare.svg"));
  EXPECT_FALSE(Shown(*get.GetButton));
  EXPECT_EQ(SlotItems(), (Slots{None, None, None, None, None, None}));
}

TEST_F(SortPuzzleTest, AMoveAfterSortRoomMovesOnAndIsDrawnSolvedOnReturn) {
  Room& garden = AddPlainRoom("Garden");
  auto& room = MakeTable<MoveAfterSortRoomManager>();
  room.destinationRoom = &garden;
  Lay(PlateFlags[0], Apple);
  Lay(PlateFlags[1], Pear);
  GiveSelected(Plum);
  Enter(room);
  Tap(Plate(room, 2));
  Advance(0.5);
  EXPECT_EQ(CurrentRoomName(), "Garden");
  // The player was moved away when the animation ended, so this second entry has to draw the
  // solved plates from the saved state.
  Enter(room);
  EXPECT_EQ(OnPlates(room),
            (std::vector<std::string>{"plate0-apple.svg", "plate1-pear.svg", "plate2-plum.svg"}));
  EXPECT_FALSE(Shown(Plate(room, 2)));
}

}  // namespace
}  // namespace quindle
