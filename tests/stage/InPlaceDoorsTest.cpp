#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/DoorRoomsFixture.h"
#include "stage/StageCatalogue.h"
#include "stage/Tamsel_03_03_01_01_02_Manager.h"

namespace quindle {
namespace {

using testing::Belonging;
using testing::DoorRoomsFixture;
using testing::Progress;
using testing::Used;
using namespace testing::doors;
using testing::Names;

class InPlaceDoorsTest : public DoorRoomsFixture {};

// Each in-place door is drawn open on arrival exactly when the room left last bears one of its
// names, to the letter; from anywhere else it is closed. The cupboard also needs its key used.
TEST_F(InPlaceDoorsTest, ADoorIsDrawnOpenOnlyWhenThePlayerComesBackFromTheNamedRoom) {
  struct Case {
    const char* door;
    const char* from;
    Progress progress;
    const char* picture;
  };
  const Progress keyUsed = {{{stage::CupboardKey, Used}}, {}};
  const Case cases[] = {
      {"Room03_01_02", "Room03_01_02_01", {}, "closet-dusty.svg"},
      {"Room03_01_02", "Hall", {}, "closet-shut.svg"},
      {"Room03_01_02", "room03_01_02_01", {}, "closet-shut.svg"},
      {"Room03_01_02", "Room03_01_02_01_01", {}, "closet-shut.svg"},
      {"Room03_01_02", "Room03_01_02_0", {}, "closet-shut.svg"},
      {"Room03_03_01_01_02", "Room03_03_01_01_02_02", keyUsed, "cupboard-full.svg"},
      {"Room03_03_01_01_02", "Room03_03_01_01_02_02_open", keyUsed, "cupboard-full.svg"},
      {"Room03_03_01_01_02", "Room03_03_01_01_02_02_Open", keyUsed, "cupboard-shut.svg"},
      {"Room03_03_01_01_02", "Room03_03_01_01_02_01", keyUsed, "cupboard-shut.svg"},
      {"Room03_03_01_01_02", "Hall", keyUsed, "cupboard-shut.svg"},
      {"Room03_03_01_01_02", "Room03_03_01_01_02_02", {}, "cupboard-shut.svg"},
      {"Room03_03_01_01_02",
       "Room03_03_01_01_02_02",
       {{{stage::CupboardKey, Belonging}}, {}},
       "cupboard-shut.svg"},
      {"Room05_03_01", "Room05_03_01", {}, "chest-open.svg"},
      {"Room05_03_01", "Room05_03_01_01", {}, "chest-shut.svg"},
      {"Room05_03_01", "Hall", {}, "chest-shut.svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.door) + " from " + c.from);
    NewGame();
    Apply(c.progress);
    ArriveFrom(c.from, c.door);
    EXPECT_EQ(PictureOf(c.door), c.picture);
  }
}

// A tap opens the door in the tap's frame: no animation, nothing saved; the zoom behind it is
// offered and the open button is gone. Left for another view, it is closed again on return.
TEST_F(InPlaceDoorsTest, ATapOpensTheDoorAtOnceAndLeavingClosesItAgain) {
  struct Case {
    const char* door;
    Progress progress;
    const char* sound;
    const char* closed;
    const char* open;
    Names nodes;
    Names shownClosed;
    Names shownOpen;
  };
  const Case cases[] = {
      {"Room03_01_02",
       {},
       "knock",
       "closet-shut.svg",
       "closet-dusty.svg",
       {"Door", "Zoom"},
       {"Door"},
       {"Zoom"}},
      {"Room03_03_01_01_02",
       {{{stage::CupboardKey, Used}}, {}},
       "latch",
       "cupboard-shut.svg",
       "cupboard-full.svg",
       {"KeyArea", "Drawer", "Door"},
       {"Door"},
       {"Drawer"}},
      {"Room05_03_01",
       {},
       "pop",
       "chest-shut.svg",
       "chest-open.svg",
       {"Door", "Zoom"},
       {"Door"},
       {"Zoom"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.door);
    NewGame();
    Apply(c.progress);
    Visit(c.door);
    EXPECT_EQ(PictureOf(c.door), c.closed);
    EXPECT_EQ(ShownOf(c.door, c.nodes), c.shownClosed);
    Sounds();
    const int writes = Writes();

    TapAt(std::string(c.door) + "/Door");
    EXPECT_EQ(Sounds(), PlayedOnce(c.sound));
    EXPECT_EQ(PictureOf(c.door), c.open);
    EXPECT_EQ(ShownOf(c.door, c.nodes), c.shownOpen);
    EXPECT_EQ(Animations(c.door), 0u);
    EXPECT_EQ(Writes(), writes);
    EXPECT_TRUE(UIShown());

    Visit("Hall");
    Visit(c.door);
    EXPECT_EQ(PictureOf(c.door), c.closed);
    EXPECT_EQ(ShownOf(c.door, c.nodes), c.shownClosed);
  }
}

// Open, the closet shows the space behind it cleaned once sweepLogic is Clear; closed, the flag
// changes nothing.
TEST_F(InPlaceDoorsTest, TheClosetShowsItsCleanedLookBySweepLogic) {
  struct Case {
    const char* from;
    bool swept;
    const char* picture;
  };
  const Case cases[] = {
      {"Room03_01_02_01", false, "closet-dusty.svg"},
      {"Room03_01_02_01", true, "closet-clean.svg"},
      {"Hall", true, "closet-shut.svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + (c.swept ? ", swept" : ""));
    NewGame();
    if (c.swept) {
      Data().SaveFlagStatus(Swept, LogicStatus::Clear);
    }
    ArriveFrom(c.from, "Room03_01_02");
    EXPECT_EQ(PictureOf("Room03_01_02"), c.picture);
  }
}

// The cupboard offers only its lock until the key is used, whichever view the player comes
// from; with the key used it opens, showing the item inside until that is got.
TEST_F(InPlaceDoorsTest, TheCupboardOpensOnceItsKeyIsUsedAndShowsItsItemUntilGot) {
  const Names nodes = {"KeyArea", "Drawer", "Door"};
  const std::string cupboard = "Room03_03_01_01_02";
  struct Case {
    const char* what;
    Progress progress;
    const char* from;
    const char* picture;
    Names shown;
  };
  const Case cases[] = {
      {"key carried, back from inside",
       {{{stage::CupboardKey, Belonging}}, {}},
       "Room03_03_01_01_02_02",
       "cupboard-shut.svg",
       {"KeyArea"}},
      {"key used, from elsewhere",
       {{{stage::CupboardKey, Used}}, {}},
       "Hall",
       "cupboard-shut.svg",
       {"Door"}},
      {"key used, back from inside",
       {{{stage::CupboardKey, Used}}, {}},
       "Room03_03_01_01_02_02",
       "cupboard-full.svg",
       {"Drawer"}},
      {"item got, back from inside",
       {{{stage::CupboardKey, Used}, {stage::CupboardItem, Belonging}}, {}},
       "Room03_03_01_01_02_02_open",
       "cupboard-empty.svg",
       {"Drawer"}},
      {"item used up, back from inside",
       {{{stage::CupboardKey, Used}, {stage::CupboardItem, Used}}, {}},
       "Room03_03_01_01_02_02",
       "cupboard-empty.svg",
       {"Drawer"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewGame();
    Apply(c.progress);
    ArriveFrom(c.from, cupboard);
    EXPECT_EQ(PictureOf(cupboard), c.picture);
    EXPECT_EQ(ShownOf(cupboard, nodes), c.shown);
  }

  // Opened with the item inside, it changes its look only when it is next drawn.
  NewGame();
  Apply({{{stage::CupboardKey, Used}}, {}});
  Visit(cupboard);
  TapAt(cupboard + "/Door");
  EXPECT_EQ(PictureOf(cupboard), "cupboard-full.svg");
  EXPECT_TRUE(ScriptAt<Tamsel_03_03_01_01_02_Manager>(cupboard).isDoorOpen);
  Give(stage::CupboardItem);
  ArriveFrom("Room03_03_01_01_02_02", cupboard);
  EXPECT_EQ(PictureOf(cupboard), "cupboard-empty.svg");
}

}  // namespace
}  // namespace quindle
