/*
 * Runs a table of hot spots through one scenario and checks that a single tap is handled a single
 * time. Each row starts a new game, sets up the state its spot needs, enters the room, leaves for
 * the hall and returns, then taps. A handler added on each entry and not taken off on leaving
 * would run twice, and the sound log would show it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "stage/StageCatalogue.h"
#include "stage/StageRoomsFixture.h"

namespace quindle {
namespace {

using testing::Belonging;
using testing::StageRoomsFixture;
using testing::Used;
using namespace testing::scene;

class StageRoomSubscriptionTest : public StageRoomsFixture {};

// Every hot spot of the stage's rooms reaches its room once however often the room was shown:
// entered, left and entered again, one tap plays its click sound once and changes things once.
TEST_F(StageRoomSubscriptionTest, ARoomShownAgainHandlesATapOnce) {
  using Step = std::function<void(StageRoomsFixture&)>;
  // The step in arrange runs before the room is first entered, so the room opens on the state it
  // sets; changedOnce runs right after the tap's sound is checked. An empty step is passed where a
  // new game is enough.
  struct Case {
    const char* room;
    const char* spot;
    Step arrange;
    const char* sound;
    Step changedOnce;
  };
  const Step nothing = [](StageRoomsFixture&) {};
  const Case cases[] = {
      {"Room03_02_01_01_02", "Page", nothing, "paper",
       [](StageRoomsFixture& t) { EXPECT_EQ(t.PictureOf("Room03_02_01_01_02"), "page1.svg"); }},
      {"Room03_02_01_01", "Desk", [](StageRoomsFixture& t) { t.GiveSelected(stage::CrystalBall); },
       "place",
       [](StageRoomsFixture& t) { EXPECT_EQ(t.Data().getItemStatus(stage::CrystalBall), Used); }},
      {"Room03_02_01_01", "BallArea/Ball",
       [](StageRoomsFixture& t) {
         // The braces form a Progress: item states first, then the flags to mark Clear. The ball
         // becomes Used directly, without the desk tap of the row above.
         t.Apply({{{stage::CrystalBall, Used}}, {}});
       },
       "chime",
       [](StageRoomsFixture& t) { EXPECT_EQ(t.PictureOf("Room03_02_01_01"), "vision1.svg"); }},
      {"Room03_04_01", "Thing", nothing, "pick",
       [](StageRoomsFixture& t) { EXPECT_EQ(t.Data().getItemStatus(CageItem), Belonging); }},
      {"Room03_04_01", "Flask",
       [](StageRoomsFixture& t) {
         t.Apply({{}, {stage::CageOpened}});
       },
       "clink",
       [](StageRoomsFixture& t) { EXPECT_EQ(t.Data().getItemStatus(stage::Flask), Belonging); }},
      {"Room03_04_01_02", "Yellow", nothing, "pop",
       [](StageRoomsFixture& t) {
         EXPECT_EQ(t.Data().getItemStatus(stage::YellowCandy), Belonging);
       }},
      {"Room03_04_02_01", "Inputs/Shell",
       [](StageRoomsFixture& t) { t.GiveSelected(stage::Shell); }, "splash",
       [](StageRoomsFixture& t) { EXPECT_EQ(t.Data().getItemStatus(stage::Shell), Used); }},
      {"Room03_04_02_01", "Inputs/Capsule",
       [](StageRoomsFixture& t) {
         // All three ingredients are set to Used in the record instead of being poured in by taps,
         // so the tap under test is the first one of the row.
         t.Apply({{{stage::Shell, Used}, {stage::Flower, Used}, {stage::Water, Used}}, {}});
       },
       "pick",
       [](StageRoomsFixture& t) { EXPECT_EQ(t.Data().getItemStatus(stage::Capsule), Belonging); }},
      {"Room03_04_02_01", "Inputs/Frasco",
       [](StageRoomsFixture& t) { t.GiveSelected(stage::Flask); }, "clink",
       [](StageRoomsFixture& t) {
         EXPECT_EQ(t.Data().getItemStatus(stage::FlaskWithLiquid), Belonging);
       }},
      {"Room04_01", "Inputs/Talk", nothing, "growl",
       [](StageRoomsFixture& t) {
         EXPECT_EQ(t.Data().getItemStatus(stage::BearsGift), Belonging);
       }},
      {"Room04_01", "Inputs/Hand",
       [](StageRoomsFixture& t) {
         // Apply rewrites the whole record and reloads it, so it goes first and the selected lute
         // is the last change before the room opens.
         t.Apply({{{stage::BearsGift, Belonging}}, {}});
         t.GiveSelected(stage::Lute);
       },
       "strum",
       [](StageRoomsFixture& t) { EXPECT_EQ(t.Data().getItemStatus(stage::Feather), Belonging); }},
      {"Room05_03", "Plate1", [](StageRoomsFixture& t) { t.GiveSelected(PanelA); }, "clack",
       [](StageRoomsFixture& t) {
         // This flag holds the id of the panel laid on the plate, not Clear, so the two different
         // enums are compared as ints.
         EXPECT_EQ(static_cast<int>(t.Data().GetFlagStatus(BoxFirstPlate)),
                   static_cast<int>(PanelA))
             << "the panel stays on its plate";
       }},
      {"TreeDigSpot", "Spot", [](StageRoomsFixture& t) { t.GiveSelected(Shovel); }, "dig",
       [](StageRoomsFixture& t) { EXPECT_EQ(t.Data().getItemStatus(TreeFollowUp), Belonging); }},
      {"TreeDigSpot", "Dug",
       [](StageRoomsFixture& t) {
         t.Apply({{}, {stage::FirstDigDone}});
       },
       "pick", [](StageRoomsFixture& t) { EXPECT_EQ(t.Data().getItemStatus(PanelA), Belonging); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room) + "/" + c.spot);
    // The emptied record keeps an item gained in one row from satisfying the check of a later one.
    NewGame();
    c.arrange(*this);
    Visit(c.room);
    LeaveAndReturn(c.room);
    // The result is dropped on purpose: reading the log empties it, so sounds from the two entries
    // do not count against the tap.
    Sounds();

    Tap(At(std::string(c.room) + "/" + c.spot));
    EXPECT_EQ(Sounds(), PlayedOnce(c.sound));
    c.changedOnce(*this);
    // A second handling that comes late would sound during this step and fail the check for an
    // empty log.
    Advance(1);
    EXPECT_EQ(Sounds(), std::vector<RecordingAudio::Entry>{});
  }
}

}  // namespace
}  // namespace quindle
