/*
 * Tests the basement rooms of the stage: the pot, the overview, the cage and the capsules. Table
 * tests hand ExpectLooks a progress record with the picture and visible nodes it must lead to,
 * which checks how a room derives its look. The other tests play through taps and check sound,
 * record and bar at once, then the settled look after half a second. Rooms share one record, so
 * what is done in one shows in another: the flask taken from the cage is the one filled at the
 * pot.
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
using testing::Progress;
using testing::StageRoomsFixture;
using testing::Used;
using testing::items::Slots;
using testing::scene::CageItem;

constexpr const char* kOverview = "Room03_04";
constexpr const char* kCage = "Room03_04_01";
constexpr const char* kCapsules = "Room03_04_01_02";
constexpr const char* kPot = "Room03_04_02_01";
// Paths below the room's node. The pot's spots share the parent Inputs, so hiding that one node
// takes all of them away.
const Names kPotSpots = {"Inputs/Shell", "Inputs/Flower", "Inputs/Water", "Inputs/Capsule",
                         "Inputs/Frasco"};
const Names kCageNodes = {"Thing", "Flask", "BinArea"};
const Names kCapsuleSpots = {"Blue", "Red", "Yellow"};

class BasementRoomsTest : public StageRoomsFixture {};

// One game is played through without a reset, so each step starts from what the step before left
// behind. A step checks the tap's immediate effects, then the look once the pouring picture has
// run out.
TEST_F(BasementRoomsTest, ThePotTakesShellFlowerAndWaterStrictlyInOrderThenGivesTheCapsule) {
  struct Step {
    ItemTypes ingredient;
    const char* spot;
    const char* pouring;
    const char* after;
    Names shownAfter;
  };
  const Step steps[] = {
      {stage::Shell, "Inputs/Shell", "pour-shell.svg", "pot-shell.svg", {"Inputs/Flower"}},
      {stage::Flower, "Inputs/Flower", "pour-flower.svg", "pot-flower.svg", {"Inputs/Water"}},
      {stage::Water, "Inputs/Water", "pour-water.svg", "pot-water.svg", {"Inputs/Capsule"}},
  };
  // Given in the reverse of the pouring order, so the order in the bar cannot be what decides
  // which spot is offered.
  Give(stage::Water);
  Give(stage::Flower);
  Give(stage::Shell);
  Visit(kPot);
  EXPECT_EQ(PictureOf(kPot), "pot.svg");
  EXPECT_EQ(ShownOf(kPot, kPotSpots), Names{"Inputs/Shell"}) << "only the first ingredient";
  for (const Step& step : steps) {
    SCOPED_TRACE(step.spot);
    Select(step.ingredient);
    // Called after the selection, so that a sound made by selecting is not counted as the tap's.
    Sounds();
    Tap(At(std::string(kPot) + "/" + step.spot));
    EXPECT_EQ(Sounds(), PlayedOnce("splash"));
    EXPECT_EQ(Data().getItemStatus(step.ingredient), Used);
    EXPECT_EQ(PictureOf(kPot), step.pouring);
    // The parent is checked, not the single spots: the next ingredient's spot must be out of reach
    // as well until the picture settles.
    EXPECT_FALSE(Shown(At("Room03_04_02_01/Inputs"))) << "no tap while it pours";
    Advance(0.5);
    EXPECT_EQ(PictureOf(kPot), step.after);
    EXPECT_EQ(ShownOf(kPot, kPotSpots), step.shownAfter);
  }

  Tap(At("Room03_04_02_01/Inputs/Capsule"));
  EXPECT_EQ(Sounds(), PlayedOnce("pick"));
  // All three ingredients have been used up by now, so the bar is empty and the capsule lands in
  // slot 0.
  EXPECT_EQ(SlotItems(), (Slots{stage::Capsule, ItemTypes::None, ItemTypes::None, ItemTypes::None,
                                ItemTypes::None, ItemTypes::None}));
  Advance(0.5);
  EXPECT_EQ(PictureOf(kPot), "pot-stirred.svg");
  EXPECT_EQ(ShownOf(kPot, kPotSpots), Names{});
}

TEST_F(BasementRoomsTest, TheShellsSpotIgnoresAWrongOrMissingSelectionSilently) {
  struct Case {
    const char* what;
    ItemTypes selected;
  };
  const Case cases[] = {{"nothing selected", ItemTypes::None},
                        {"the next-but-one ingredient", stage::Flower},
                        {"the flask", stage::Flask}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewGame();
    // The right item is carried in every case, so a refusal can only come from what is selected.
    Give(stage::Shell);
    if (c.selected != ItemTypes::None) {
      GiveSelected(c.selected);
    }
    Visit(kPot);
    const Slots before = SlotItems();
    const int writes = Writes();
    Sounds();

    Tap(At("Room03_04_02_01/Inputs/Shell"));
    // Twice the length of the pouring picture, so a use accepted by mistake would have changed the
    // look by now.
    Advance(1);
    EXPECT_EQ(Sounds(), std::vector<RecordingAudio::Entry>{});
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(SlotItems(), before);
    EXPECT_EQ(PictureOf(kPot), "pot.svg");
    EXPECT_TRUE(Shown(At("Room03_04_02_01/Inputs/Shell")));
  }
}

// Picture and spots are decided separately. A used burning feather sets the picture whatever else
// has happened, yet with the feather alone the shell's spot is still offered. The spot
// Inputs/Frasco follows the flask, carried or used, and not the fire.
TEST_F(BasementRoomsTest, ThePotsLookFollowsItsPrioritiesAndTheLitFireWinsOverEverything) {
  const std::vector<std::pair<ItemTypes, ItemStatus>> allIn = {
      {stage::Shell, Used}, {stage::Flower, Used}, {stage::Water, Used}};
  // Puts the three used ingredients in front of the extra entries and sets no flags. With the
  // capsule as the one extra, the record has four items. The parameter is a copy, so allIn stays
  // as it is for the next row.
  auto with = [&allIn](std::vector<std::pair<ItemTypes, ItemStatus>> more) {
    more.insert(more.begin(), allIn.begin(), allIn.end());
    return Progress{more, {}};
  };
  ExpectLooks(
      kPot, kPotSpots,
      {
          {"fresh", {}, "pot.svg", {"Inputs/Shell"}},
          {"shell in", {{{stage::Shell, Used}}, {}}, "pot-shell.svg", {"Inputs/Flower"}},
          {"shell and flower in",
           {{{stage::Shell, Used}, {stage::Flower, Used}}, {}},
           "pot-flower.svg",
           {"Inputs/Water"}},
          {"all three in", with({}), "pot-water.svg", {"Inputs/Capsule"}},
          {"capsule taken", with({{stage::Capsule, Belonging}}), "pot-stirred.svg", {}},
          {"capsule opened", with({{stage::Capsule, Used}}), "pot-stirred.svg", {}},
          {"flask got",
           with({{stage::Capsule, Used}, {stage::Flask, Belonging}}),
           "pot-stirred.svg",
           {"Inputs/Frasco"}},
          {"burning feather carried, not used",
           with({{stage::Capsule, Used}, {stage::BurningFeather, Belonging}}),
           "pot-stirred.svg",
           {}},
          {"fire lit",
           with({{stage::Capsule, Used}, {stage::BurningFeather, Used}}),
           "pot-fire.svg",
           {}},
          {"fire lit before anything else",
           {{{stage::BurningFeather, Used}}, {}},
           "pot-fire.svg",
           {"Inputs/Shell"}},
          {"fire lit and the flask filled",
           with({{stage::Capsule, Used}, {stage::BurningFeather, Used}, {stage::Flask, Used}}),
           "pot-fire.svg",
           {"Inputs/Frasco"}},
      });
}

TEST_F(BasementRoomsTest, TheFlaskTakesThePotsLiquidAndItsSpotStays) {
  // The flask is left out here and given below, because the use needs it in a bar slot and
  // selected, not just on record.
  Apply({{{stage::Shell, Used},
          {stage::Flower, Used},
          {stage::Water, Used},
          {stage::Capsule, Used},
          {stage::BurningFeather, Used}},
         {}});
  GiveSelected(stage::Flask);
  Visit(kPot);
  Sounds();
  Tap(At("Room03_04_02_01/Inputs/Frasco"));
  EXPECT_EQ(Sounds(), PlayedOnce("clink"));
  EXPECT_EQ(Data().getItemStatus(stage::Flask), Used);
  // The flask was the only item carried, so the freed slot is slot 0.
  EXPECT_EQ(SlotItems()[0], stage::FlaskWithLiquid) << "the filled flask takes the freed slot";
  Advance(0.5);
  EXPECT_EQ(PictureOf(kPot), "pot-fire.svg");
  // The other spots go once their item is used, but this one is still offered with the flask Used.
  EXPECT_EQ(ShownOf(kPot, kPotSpots), Names{"Inputs/Frasco"});
}

// The latest step wins even when earlier ones are absent from the record. From strongest to
// weakest: flask got, cage opened, crystal ball got, fire lit, item taken. So the flask alone
// gives basement-open-empty.svg without the CageOpened flag. The burning feather counts only once
// Used, while for the flask and the crystal ball carrying is enough. No nodes are compared, so the
// rows leave out the last field.
TEST_F(BasementRoomsTest, TheOverviewShowsTheLatestStepOfTheBasementFirst) {
  ExpectLooks(
      kOverview, {},
      {
          {"fresh", {}, "basement.svg"},
          {"item in front of the cage taken", {{{CageItem, Belonging}}, {}}, "basement-bare.svg"},
          {"burning feather carried",
           {{{CageItem, Used}, {stage::BurningFeather, Belonging}}, {}},
           "basement-bare.svg"},
          {"fire lit",
           {{{CageItem, Used}, {stage::BurningFeather, Used}}, {}},
           "basement-fire.svg"},
          {"fire lit before the item was taken",
           {{{stage::BurningFeather, Used}}, {}},
           "basement-fire.svg"},
          {"crystal ball taken",
           {{{stage::BurningFeather, Used}, {stage::CrystalBall, Belonging}}, {}},
           "basement-fire-noball.svg"},
          {"crystal ball placed on the desk",
           {{{stage::BurningFeather, Used}, {stage::CrystalBall, Used}}, {}},
           "basement-fire-noball.svg"},
          {"cage opened", {{{stage::CrystalBall, Used}}, {stage::CageOpened}}, "basement-open.svg"},
          {"cage opened alone", {{}, {stage::CageOpened}}, "basement-open.svg"},
          {"flask taken",
           {{{stage::CrystalBall, Used}, {stage::Flask, Belonging}}, {stage::CageOpened}},
           "basement-open-empty.svg"},
          {"flask got, nothing else", {{{stage::Flask, Used}}, {}}, "basement-open-empty.svg"},
      });
}

// Unlike in the overview, the flask has no effect here until the cage is open: got while closed,
// it still leaves cage.svg. Thing depends on its own item alone and can be offered beside the
// flask. Flask and BinArea exclude each other, and both need the CageOpened flag.
TEST_F(BasementRoomsTest, TheCageOffersTheFlaskOnceOpenAndTheBinAreaOnceTheFlaskIsTaken) {
  ExpectLooks(
      kCage, kCageNodes,
      {
          {"fresh", {}, "cage.svg", {"Thing"}},
          {"item taken", {{{CageItem, Belonging}}, {}}, "cage-bare.svg", {}},
          {"flask got while closed", {{{stage::Flask, Belonging}}, {}}, "cage.svg", {"Thing"}},
          {"opened", {{}, {stage::CageOpened}}, "cage-open.svg", {"Thing", "Flask"}},
          {"opened, item taken",
           {{{CageItem, Used}}, {stage::CageOpened}},
           "cage-open.svg",
           {"Flask"}},
          {"flask taken",
           {{{CageItem, Used}, {stage::Flask, Belonging}}, {stage::CageOpened}},
           "cage-open-empty.svg",
           {"BinArea"}},
          {"flask filled",
           {{{CageItem, Used}, {stage::Flask, Used}}, {stage::CageOpened}},
           "cage-open-empty.svg",
           {"BinArea"}},
      });
}

TEST_F(BasementRoomsTest, TakingTheFlaskFromTheOpenCageOpensTheWayToTheCapsules) {
  // Only the flag is set. The item in front of the cage stays untaken, which is why Thing comes
  // back at the end.
  Apply({{}, {stage::CageOpened}});
  Visit(kCage);
  Sounds();
  Tap(At("Room03_04_01/Flask"));
  EXPECT_EQ(Sounds(), PlayedOnce("clink"));
  EXPECT_EQ(Data().getItemStatus(stage::Flask), Belonging);
  EXPECT_EQ(PictureOf(kCage), "flask-take.svg");
  EXPECT_EQ(ShownOf(kCage, kCageNodes), Names{}) << "neither pick-up while it plays";
  Advance(0.5);
  EXPECT_EQ(PictureOf(kCage), "cage-open-empty.svg");
  // BinArea has replaced Flask, while Thing was hidden only for the length of the picture.
  EXPECT_EQ(ShownOf(kCage, kCageNodes), (Names{"Thing", "BinArea"}));
}

// The candy's status at the moment of the tap decides, not whether it was ever taken. A candy that
// is carried or used blocks its capsule; one that is back to None can be taken again.
TEST_F(BasementRoomsTest, ACapsuleGivesItsCandyWheneverTheCandyIsNone) {
  struct Case {
    const char* what;
    void (*arrange)(BasementRoomsTest&);
    bool taken;
  };
  const Case cases[] = {
      {"never got", [](BasementRoomsTest&) {}, true},
      {"in the bar", [](BasementRoomsTest& t) { t.Give(stage::BlueCandy); }, false},
      {"used",
       [](BasementRoomsTest& t) {
         t.Apply({{{stage::BlueCandy, Used}}, {}});
       },
       false},
      {"put into the flask, so back to None",
       [](BasementRoomsTest& t) {
         // Three steps make this state: the candy enters the bar, its slot is freed, and its
         // status is then put back to None. The bar is empty again, so the new candy is expected
         // in slot 0.
         t.Give(stage::BlueCandy);
         t.Items().RemoveItem(stage::BlueCandy);
         t.Apply({{{stage::BlueCandy, ItemStatus::None}}, {}});
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewGame();
    c.arrange(*this);
    Visit(kCapsules);
    // Holds in every case, also when the candy cannot be had: the capsule refuses at the tap and
    // is not hidden beforehand.
    EXPECT_EQ(ShownOf(kCapsules, kCapsuleSpots), kCapsuleSpots);
    const Slots before = SlotItems();
    const int writes = Writes();
    Sounds();

    Tap(At("Room03_04_01_02/Blue"));
    if (c.taken) {
      EXPECT_EQ(Sounds(), PlayedOnce("pop"));
      EXPECT_EQ(Data().getItemStatus(stage::BlueCandy), Belonging);
      EXPECT_EQ(SlotItems()[0], stage::BlueCandy);
      EXPECT_EQ(PictureOf(kCapsules), "blue-open.svg");
      // All three capsules are out of reach while one is shown open, not just the blue one.
      EXPECT_EQ(ShownOf(kCapsules, kCapsuleSpots), Names{});
    } else {
      EXPECT_EQ(Sounds(), std::vector<RecordingAudio::Entry>{});
      EXPECT_EQ(Writes(), writes);
      EXPECT_EQ(SlotItems(), before);
      EXPECT_EQ(PictureOf(kCapsules), "capsules.svg");
    }
    // Both outcomes must end in the same look. After a taken candy this lets the open picture run
    // out; after a refusal it shows that nothing happens late.
    Advance(0.5);
    EXPECT_EQ(PictureOf(kCapsules), "capsules.svg");
    EXPECT_EQ(ShownOf(kCapsules, kCapsuleSpots), kCapsuleSpots) << "the capsules never go";
  }
}

}  // namespace
}  // namespace quindle
