/*
 * Tests one pond hot spot that accepts two tools, each giving its own item and playing its own
 * one-frame animation. The selected tool decides which use runs, in either order, and neither tool
 * is used up. During a use both nodes are hidden; afterwards they return according to which uses
 * are still open. A tap with any other selection must leave sounds, saves and nodes alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "stage/Area01And02Fixture.h"

namespace quindle {
namespace {

using testing::Area01And02Fixture;
using namespace testing::items;

class Tamsel_02_03_01_02_01_02_ManagerTest : public Area01And02Fixture {
 protected:
  bool PondShown() { return Shown(At("Room02_03_01_02_01_02/Pond")); }
  bool BubblesShown() { return Shown(At("Room02_03_01_02_01_02/Bubbles")); }
};

// The pairs go together: the bin brings the water and the net brings the shell.
constexpr ItemTypes kBin = ItemTypes::Item005;
constexpr ItemTypes kWater = ItemTypes::Item006;
constexpr ItemTypes kNet = ItemTypes::Item007;
constexpr ItemTypes kShell = ItemTypes::Item008;

// The bin's use sounds "water" in place of the hot spot's own sound; the net's use sounds the hot
// spot's. The hot spot stays until both are done, the bubbles until the net's is.
TEST_F(Tamsel_02_03_01_02_01_02_ManagerTest, TwoUsesOnOneHotSpotInEitherOrder) {
  struct Use {
    ItemTypes item;
    ItemTypes got;
    std::vector<RecordingAudio::Entry> heard;
    const char* frame;
  };
  // The hot spot's own "plop" is stopped but never played here; the only sound that starts is
  // "water".
  const Use bin{
      kBin, kWater, {{"stopped", "plop"}, {"stopped", "water"}, {"played", "water"}}, "scoop.svg"};
  const Use net{kNet, kShell, PlayedOnce("plop"), "net.svg"};
  struct Case {
    const char* what;
    Use first, second;
  };
  const Case cases[] = {{"bin first", bin, net}, {"net first", net, bin}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Give(kBin);
    Give(kNet);
    Visit("Room02_03_01_02_01_02");
    EXPECT_EQ(PictureOf("Room02_03_01_02_01_02"), Picture("pond.svg"));
    EXPECT_TRUE(PondShown());
    EXPECT_TRUE(BubblesShown());

    int done = 0;
    // Runs the same checks for both uses. Only the expectations after the animation depend on how
    // many are done.
    for (const Use& use : {c.first, c.second}) {
      SCOPED_TRACE(use.frame);
      Select(use.item);
      Sounds();
      TapAt("Room02_03_01_02_01_02/Pond");
      EXPECT_EQ(Sounds(), use.heard);
      EXPECT_EQ(Data().getItemStatus(use.got), ItemStatus::Belonging);
      EXPECT_EQ(Data().getItemStatus(use.item), ItemStatus::Belonging) << "the tool is kept";
      EXPECT_EQ(PictureOf("Room02_03_01_02_01_02"), Picture(use.frame));
      // Hidden even in the first use, when the pond will come back, so no second use can start
      // during the animation.
      EXPECT_FALSE(PondShown());
      EXPECT_FALSE(BubblesShown());
      Advance(0.5);
      ++done;
      // With the bin first this is false and then true; with the net first it is true at once and
      // stays true on the second pass through done == 2.
      const bool netDone = use.item == kNet || done == 2;
      EXPECT_EQ(PictureOf("Room02_03_01_02_01_02"), Picture("pond.svg"));
      EXPECT_EQ(PondShown(), done < 2);
      EXPECT_EQ(BubblesShown(), !netDone);
      Items().ResetItemStatus();
    }
  }
}

TEST_F(Tamsel_02_03_01_02_01_02_ManagerTest, AnyOtherSelectionOnThePondDoesNothing) {
  // First with nothing selected, then with the coin. Both tools are carried each time, so carrying
  // one without selecting it is shown not to count.
  for (bool selectCoin : {false, true}) {
    SCOPED_TRACE(selectCoin);
    Fresh();
    Give(kBin);
    Give(kNet);
    if (selectCoin) {
      GiveSelected(Coin);
    }
    Visit("Room02_03_01_02_01_02");
    const int writes = Writes();
    Sounds();
    TapAt("Room02_03_01_02_01_02/Pond");
    EXPECT_EQ(Sounds(), std::vector<RecordingAudio::Entry>{});
    EXPECT_EQ(Writes(), writes);
    EXPECT_TRUE(PondShown());
    EXPECT_TRUE(BubblesShown());
  }
}

}  // namespace
}  // namespace quindle
