/*
 * Checks the doors that lead on to another room: when each one is unlocked, how its opening runs
 * and what happens if the player leaves halfway. The table tests start a new game per case, apply
 * the listed item statuses and Clear flags, and only then enter the room, so that its look and
 * buttons are chosen from that progress. A tap on the open button starts a timed run of pictures,
 * which Advance steps through until the player is moved on. The last test earns the unlocking by
 * play instead, using the kitchen key in the lock's own room.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/DoorRoomsFixture.h"
#include "stage/StageCatalogue.h"

namespace quindle {
namespace {

using testing::Belonging;
using testing::DoorRoomsFixture;
using testing::Progress;
using testing::Used;
using namespace testing::doors;
using testing::Names;

constexpr ItemTypes kPliers = ItemTypes::Item002;
constexpr ItemTypes kHouseKey = ItemTypes::Item003;
constexpr ItemTypes kKitchenKey = ItemTypes::Item004;

class LeadOnDoorsTest : public DoorRoomsFixture {
 protected:
  // The nodes each door shows or hides: the inputs, the zoom and the open button.
  static Names DoorNodes(const std::string& room) {
    // In these two rooms the open button sits directly under the room, with neither an Inputs
    // parent nor a zoom.
    if (room == "Room03_02" || room == "Room03_04_01_01") {
      return {"Door"};
    }
    return {"Inputs", "Inputs/Zoom", "Inputs/Door"};
  }
};

// Locked, a door offers its zoom; unlocked, its open button. The look follows the door's own
// table: the house door's two uses, the others one picture whatever the progress.
TEST_F(LeadOnDoorsTest, ALockedDoorOffersItsZoomAndAnUnlockedOneItsOpenButton) {
  // The shown field lists which of DoorNodes(room) must be visible, so an empty list for the
  // mechanism means that its Door is hidden.
  struct Case {
    const char* what;
    const char* room;
    Progress progress;
    const char* picture;
    Names shown;
  };
  // Inputs is in both lists because it is the parent of both buttons and stays shown; only the
  // child changes.
  const Names locked = {"Inputs", "Inputs/Zoom"};
  const Names unlocked = {"Inputs", "Inputs/Door"};
  // Several rows set one condition without its partner to show which one decides. For the kitchen,
  // a Used key alone leaves the door locked, while the flag alone unlocks it with the key still
  // carried. The mechanism needs the ball Used and the cage not yet opened, so it offers its Door
  // in just one of its five rows.
  const Case cases[] = {
      {"house, nothing done", "Room02_01_01_02", {}, "house-wired.svg", locked},
      {"house, wire cut", "Room02_01_01_02", {{{kPliers, Used}}, {}}, "house-cut.svg", locked},
      {"house, both uses",
       "Room02_01_01_02",
       {{{kPliers, Used}, {kHouseKey, Used}}, {}},
       "house-unlocked.svg",
       unlocked},
      {"house, second use without the first",
       "Room02_01_01_02",
       {{{kHouseKey, Used}}, {}},
       "house-unlocked.svg",
       unlocked},
      {"house, key carried only",
       "Room02_01_01_02",
       {{{kPliers, Used}, {kHouseKey, Belonging}}, {}},
       "house-cut.svg",
       locked},
      {"den, flag not set", "Room03_01_01", {}, "den-door.svg", locked},
      {"den, flag Clear", "Room03_01_01", {{}, {DenDoorFlag}}, "den-door.svg", unlocked},
      {"kitchen, nothing done", "Room03_03", {}, "kitchen-door.svg", locked},
      {"kitchen, key Used but its use's flag not set",
       "Room03_03",
       {{{kKitchenKey, Used}}, {}},
       "kitchen-door.svg",
       locked},
      {"kitchen, use flag Clear, key still carried",
       "Room03_03",
       {{{kKitchenKey, Belonging}}, {KitchenDoorUsed}},
       "kitchen-door.svg",
       unlocked},
      {"hall door, always", "Room03_02", {}, "hall-door.svg", {"Door"}},
      {"mechanism, nothing done", "Room03_04_01_01", {}, "mechanism.svg", {}},
      {"mechanism, ball carried",
       "Room03_04_01_01",
       {{{stage::CrystalBall, Belonging}}, {}},
       "mechanism.svg",
       {}},
      {"mechanism, ball Used",
       "Room03_04_01_01",
       {{{stage::CrystalBall, Used}}, {}},
       "mechanism.svg",
       {"Door"}},
      {"mechanism, ball Used and cage open",
       "Room03_04_01_01",
       {{{stage::CrystalBall, Used}}, {stage::CageOpened}},
       "mechanism.svg",
       {}},
      {"mechanism, cage open only",
       "Room03_04_01_01",
       {{}, {stage::CageOpened}},
       "mechanism.svg",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewGame();
    Apply(c.progress);
    Visit(c.room);
    EXPECT_EQ(PictureOf(c.room), c.picture);
    EXPECT_EQ(ShownOf(c.room, DoorNodes(c.room)), c.shown);
  }
}

// The open button plays the opening with the door's inputs hidden (the UI layer too when the
// animation asks for it) and its end moves the player on, without redrawing the view left.
TEST_F(LeadOnDoorsTest, TheOpeningHidesTheInputsAndEndsInTheDestination) {
  // The hidden field names the node that goes away during the opening: the whole Inputs parent
  // where there is one, otherwise the Door itself. The frames are in playing order and each stays
  // up for frameSeconds.
  struct Case {
    const char* room;
    Progress unlock;
    const char* openButton;
    const char* sound;
    const char* hidden;
    Names frames;
    double frameSeconds;
    bool hidesUI;
    const char* destination;
  };
  const Case cases[] = {
      {"Room02_01_01_02",
       {{{kPliers, Used}, {kHouseKey, Used}}, {}},
       "Inputs/Door",
       "creak",
       "Inputs",
       {"house-open1.svg", "house-open2.svg"},
       0.5,
       true,
       "Room02_02"},
      {"Room03_01_01",
       {{}, {DenDoorFlag}},
       "Inputs/Door",
       "squeak",
       "Inputs",
       {"den-open1.svg", "den-open2.svg"},
       0.5,
       false,
       "Room03_01_01_01"},
      {"Room03_02",
       {},
       "Door",
       "thud",
       "Door",
       {"hall-open1.svg", "hall-open2.svg", "hall-open3.svg"},
       0.25,
       false,
       "Room03_02_01"},
      {"Room03_03",
       {{}, {KitchenDoorUsed}},
       "Inputs/Door",
       "clack",
       "Inputs",
       {"kitchen-open1.svg", "kitchen-open2.svg"},
       0.5,
       false,
       "Room03_03_02"},
      {"Room03_04_01_01",
       {{{stage::CrystalBall, Used}}, {}},
       "Door",
       "grind",
       "Door",
       {"mechanism-turn1.svg", "mechanism-turn2.svg"},
       0.5,
       false,
       "Room03_04_01_03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    NewGame();
    Apply(c.unlock);
    Visit(c.room);
    const std::string open = std::string(c.room) + "/" + c.openButton;
    const std::string hidden = std::string(c.room) + "/" + c.hidden;
    // Drops the sounds of entering, so that the check after the tap sees the click alone.
    Sounds();
    const int writes = Writes();

    TapAt(open);
    EXPECT_EQ(Sounds(), PlayedOnce(c.sound));
    EXPECT_FALSE(Shown(At(hidden)));
    EXPECT_EQ(UIShown(), !c.hidesUI);
    // The first frame must be up as soon as the door is tapped, and the room must stay current
    // until the last frame has had its full time. For Room03_02 that is three frames of 0.25 s, so
    // the move comes at 0.75 s; the two-frame doors take 1 s.
    for (const std::string& frame : c.frames) {
      EXPECT_EQ(PictureOf(c.room), frame);
      EXPECT_EQ(CurrentRoomName(), c.room);
      Advance(c.frameSeconds);
    }
    EXPECT_EQ(CurrentRoomName(), c.destination);
    EXPECT_TRUE(UIShown());
    EXPECT_EQ(PictureOf(c.room), c.frames.back()) << "the view is left without a redraw";
    EXPECT_EQ(Writes(), writes) << "opening a door saves nothing";

    // A second visit must undo the hiding. Where the parent was hidden, the button is checked as
    // well, since a shown Inputs could still offer the zoom instead.
    Visit(c.room);
    EXPECT_TRUE(Shown(At(hidden))) << "offered again on the next visit";
    EXPECT_TRUE(Shown(At(open)));
  }
}

// Left while it opens (an arrow, the back key), the door stays where it was: no move, and its
// inputs are back when the player returns.
TEST_F(LeadOnDoorsTest, ADoorLeftWhileItOpensDoesNotMoveAndOffersItselfAgain) {
  struct Case {
    const char* room;
    Progress unlock;
    const char* openButton;
    const char* hidden;
    const char* picture;
  };
  const Case cases[] = {
      {"Room03_01_01", {{}, {DenDoorFlag}}, "Inputs/Door", "Inputs", "den-door.svg"},
      {"Room03_02", {}, "Door", "Door", "hall-door.svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    NewGame();
    Apply(c.unlock);
    Visit(c.room);
    TapAt(std::string(c.room) + "/" + c.openButton);
    // Stops inside both openings: a quarter of a second is half of the den door's first frame and
    // a third of the hall door's 0.75 s.
    Advance(0.25);
    Visit("Hall");
    // Longer than either whole opening, so one that was still running would have moved the player
    // out of the Hall by now.
    Advance(2);
    EXPECT_EQ(CurrentRoomName(), "Hall");

    Visit(c.room);
    EXPECT_EQ(PictureOf(c.room), c.picture);
    EXPECT_TRUE(Shown(At(std::string(c.room) + "/" + c.hidden)));
  }
}

// The kitchen door is unlocked where its key is used, in the lock's own view: back at the door
// the zoom is gone and the open button is there.
TEST_F(LeadOnDoorsTest, TheKitchenDoorOpensAfterItsKeyIsUsedInTheLocksView) {
  // The key stays selected across both visits, and the tap on the lock uses it. Carrying it is not
  // enough for the door, which still shows its zoom on the first visit.
  GiveSelected(kKitchenKey);
  Visit("Room03_03");
  EXPECT_EQ(ShownOf("Room03_03", {"Inputs/Zoom", "Inputs/Door"}), Names{"Inputs/Zoom"});

  Visit("Room03_03_01");
  TapAt("Room03_03_01/Lock");
  Advance(0.5);
  EXPECT_EQ(Data().getItemStatus(kKitchenKey), Used);
  Visit("Room03_03");
  EXPECT_EQ(ShownOf("Room03_03", {"Inputs/Zoom", "Inputs/Door"}), Names{"Inputs/Door"});
  EXPECT_EQ(PictureOf("Room03_03"), "kitchen-door.svg");

  TapAt("Room03_03/Inputs/Door");
  // Covers the two opening frames of 0.5 s, after which the player is moved on.
  Advance(1);
  EXPECT_EQ(CurrentRoomName(), "Room03_03_02");
}

}  // namespace
}  // namespace quindle
