/*
 * Checks the bear's two views, the island box and the two dig spots, each as a chain of gifts and
 * uses that must happen in order and only once. Progress is either applied straight from a table
 * or earned by selecting items and tapping nodes, and is then read back from the item record, the
 * flags, the item slots and the pictures. Writes() is compared before and after a tap that should
 * do nothing, to show that nothing was saved. Sounds() empties its record on each call, so an
 * expected sound belongs to the step just before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/StageCatalogue.h"
#include "stage/StageRoomsFixture.h"

namespace quindle {
namespace {

using testing::Belonging;
using testing::Names;
using testing::StageRoomsFixture;
using testing::Used;
using namespace testing::scene;

constexpr const char* kBear = "Room04";
constexpr const char* kBearNear = "Room04_01";
constexpr const char* kBox = "Room05_03";

const Names kBearSpots = {"Inputs/Talk", "Inputs/Hand", "Inputs/Paw"};

class GardenAndIslandRoomsTest : public StageRoomsFixture {};

TEST_F(GardenAndIslandRoomsTest, TheBearsLookFollowsItsGiftThenTheLute) {
  // A used lute outranks the gift: it gives bear-lute.svg even when the gift was never got. A lute
  // that is only carried changes nothing, and the gift counts the same whether Belonging or Used.
  ExpectLooks(kBear, {},
              {
                  {"fresh", {}, "bear.svg"},
                  {"gift carried", {{{stage::BearsGift, Belonging}}, {}}, "bear-gave.svg"},
                  {"gift used", {{{stage::BearsGift, Used}}, {}}, "bear-gave.svg"},
                  {"lute carried",
                   {{{stage::BearsGift, Used}, {stage::Lute, Belonging}}, {}},
                   "bear-gave.svg"},
                  {"lute given",
                   {{{stage::BearsGift, Belonging}, {stage::Lute, Used}}, {}},
                   "bear-lute.svg"},
                  {"lute given, gift never got", {{{stage::Lute, Used}}, {}}, "bear-lute.svg"},
              });
}

TEST_F(GardenAndIslandRoomsTest, TheBearGivesItsGiftFirstAndTakesTheLuteAfterwards) {
  // The lute is in hand from the start, yet the hand and paw stay hidden until the bear has given
  // its gift.
  Give(stage::Lute);
  Visit(kBearNear);
  EXPECT_EQ(PictureOf(kBearNear), "bear-near.svg");
  EXPECT_EQ(ShownOf(kBearNear, kBearSpots), Names{"Inputs/Talk"});
  Sounds();

  Tap(At("Room04_01/Inputs/Talk"));
  EXPECT_EQ(Sounds(), PlayedOnce("growl"));
  // The lute already fills slot 0, so the gift lands in slot 1.
  EXPECT_EQ(SlotItems()[1], stage::BearsGift);
  EXPECT_FALSE(Shown(At("Room04_01/Inputs"))) << "the inputs wait for the animation";
  Advance(0.5);
  EXPECT_EQ(PictureOf(kBearNear), "bear-near-gave.svg");
  EXPECT_EQ(ShownOf(kBearNear, kBearSpots), (Names{"Inputs/Hand", "Inputs/Paw"}));

  // Counted after the gift was saved, so the tap with nothing selected must leave this number as
  // it is.
  const int writes = Writes();
  Tap(At("Room04_01/Inputs/Hand"));
  Advance(0.5);
  EXPECT_EQ(Sounds(), std::vector<RecordingAudio::Entry>{}) << "nothing selected";
  EXPECT_EQ(Writes(), writes);

  Select(stage::Lute);
  Tap(At("Room04_01/Inputs/Hand"));
  EXPECT_EQ(Sounds(), PlayedOnce("strum"));
  EXPECT_EQ(Data().getItemStatus(stage::Lute), Used);
  // Using the lute empties slot 0 and the feather goes there, while the gift stays in slot 1.
  EXPECT_EQ(SlotItems()[0], stage::Feather) << "the bear's feather takes the lute's slot";
  Advance(0.5);
  EXPECT_EQ(PictureOf(kBearNear), "bear-near-lute.svg");
  EXPECT_EQ(ShownOf(kBearNear, kBearSpots), Names{});
  EXPECT_TRUE(Shown(At("Room04_01/Inputs")));

  Visit(kBear);
  EXPECT_EQ(PictureOf(kBear), "bear-lute.svg");
}

TEST_F(GardenAndIslandRoomsTest, TheIslandBoxGivesTheLuteOnceOnTheTapThatCompletesIt) {
  Give(PanelA);
  Give(PanelB);
  Visit(kBox);
  Sounds();

  // Wrong way round first, then swapped: taps that change the plates give nothing.
  Select(PanelB);
  Tap(At("Room05_03/Plate1"));
  Select(PanelA);
  Tap(At("Room05_03/Plate1"));
  // Two taps make two pairs, as each play of the sound is recorded as a stop followed by a play.
  EXPECT_EQ(
      Sounds(),
      (std::vector<RecordingAudio::Entry>{
          {"stopped", "clack"}, {"played", "clack"}, {"stopped", "clack"}, {"played", "clack"}}));
  EXPECT_EQ(Data().getItemStatus(stage::Lute), ItemStatus::None);

  // The swap left PanelA on Plate1 and freed PanelB, so this tap completes the solving order of A
  // then B.
  Select(PanelB);
  Tap(At("Room05_03/Plate2"));
  EXPECT_EQ(Sounds(), PlayedOnce("correct"));
  EXPECT_TRUE(Data().IsClearFlag(BoxSolved));
  EXPECT_EQ(Data().getItemStatus(stage::Lute), Belonging) << "given before the animation";
  EXPECT_EQ(PictureOf(kBox), "box-open.svg");
  Advance(0.5);
  EXPECT_EQ(PictureOf(kBox), "box.svg");
  EXPECT_EQ(ShownOf(kBox, {"Plate1", "Plate2"}), Names{});

  // Removing the lute turns its status to Used. A box that gave again on return would set it back
  // to Belonging and put it in the bar, which the two checks below would show.
  Items().RemoveItem(stage::Lute);  // given to the bear
  LeaveAndReturn(kBox);
  Advance(1);
  EXPECT_EQ(Data().getItemStatus(stage::Lute), Used);
  EXPECT_FALSE(Items().HaveItem(stage::Lute)) << "the solved box gives nothing again";
}

// What a dig gives depends on whether it is the first or the second, not on the spot. Tree first
// gives TreeFollowUp and leaves GrassFollowUp at None; grass first does the reverse. The second
// dig also uses the shovel up.
TEST_F(GardenAndIslandRoomsTest, EitherSecondDigUsesTheShovelUpAndGivesNoFollowUpItem) {
  struct Spot {
    const char* room;
    LogicFlags dug;
    ItemTypes followUp;
    ItemTypes buried;
    std::string look;
  };
  const Spot tree = {"TreeDigSpot", stage::FirstDigDone, TreeFollowUp, PanelA, "tree"};
  const Spot grass = {"GrassDigSpot", stage::SecondDigDone, GrassFollowUp, PanelB, "grass"};
  struct Case {
    const char* what;
    Spot first;
    Spot second;
  };
  const Case cases[] = {{"tree first", tree, grass}, {"grass first", grass, tree}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a new game the dig flags of the first case would still be Clear, and the second
    // case's first dig would not be a first one.
    NewGame();
    Give(Shovel);
    Visit(c.first.room);
    const int writes = Writes();
    Sounds();
    Tap(At(std::string(c.first.room) + "/Spot"));
    Advance(1);
    EXPECT_EQ(Sounds(), std::vector<RecordingAudio::Entry>{}) << "the shovel not selected";
    EXPECT_EQ(Writes(), writes);

    Select(Shovel);
    Tap(At(std::string(c.first.room) + "/Spot"));
    EXPECT_EQ(Sounds(), PlayedOnce("dig"));
    EXPECT_TRUE(Data().IsClearFlag(c.first.dug));
    EXPECT_EQ(Items().GetSelectedItem(), Shovel) << "the first dig keeps the shovel";
    EXPECT_EQ(Data().getItemStatus(c.first.followUp), Belonging);
    Advance(1);
    EXPECT_EQ(PictureOf(c.first.room), c.first.look + "-dug.svg");
    EXPECT_EQ(ShownOf(c.first.room, {"Spot", "Dug"}), Names{"Dug"}) << "no second dig here";

    // The shovel is not selected again: the first dig left it selected, and this tap relies on
    // that.
    Visit(c.second.room);
    Tap(At(std::string(c.second.room) + "/Spot"));
    EXPECT_EQ(Sounds(), PlayedOnce("dig"));
    EXPECT_TRUE(Data().IsClearFlag(c.second.dug));
    EXPECT_EQ(Data().getItemStatus(Shovel), Used);
    EXPECT_FALSE(Items().HaveItem(Shovel));
    EXPECT_EQ(Data().getItemStatus(c.second.followUp), ItemStatus::None);
    Advance(1);
    EXPECT_EQ(PictureOf(c.second.room), c.second.look + "-dug.svg");

    // The dug hole is a node of its own. Picking there gives the buried panel and leaves neither
    // node to tap.
    Tap(At(std::string(c.second.room) + "/Dug"));
    EXPECT_EQ(Sounds(), PlayedOnce("pick"));
    EXPECT_EQ(Data().getItemStatus(c.second.buried), Belonging);
    Advance(0.5);
    EXPECT_EQ(PictureOf(c.second.room), c.second.look + "-empty.svg");
    EXPECT_EQ(ShownOf(c.second.room, {"Spot", "Dug"}), Names{});
  }
}

}  // namespace
}  // namespace quindle
