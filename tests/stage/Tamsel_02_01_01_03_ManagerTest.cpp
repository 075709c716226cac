/*
 * Follows a bee that is tapped once and is gone for good. The tap saves the flag first and then
 * plays three frames with the UI layer and both hot spots hidden; the end of the flight shows the
 * second hot spot. As the flag is stored before the animation, leaving early or restarting still
 * gives the look without the bee.
 */
#include <gtest/gtest.h>

#include "stage/Area01And02Fixture.h"
#include "stage/StageCatalogue.h"

namespace quindle {
namespace {

using testing::Area01And02Fixture;

class Tamsel_02_01_01_03_ManagerTest : public Area01And02Fixture {
 protected:
  bool BeeShown() { return Shown(At("Room02_01_01_03/Bee")); }
  bool ColoursShown() { return Shown(At("Room02_01_01_03/Colours")); }
  // Reads the saved flag, not the picture, so a test can tell the stored result from the
  // animation.
  bool Flown() { return Data().IsClearFlag(stage::BeeFlown); }
};

TEST_F(Tamsel_02_01_01_03_ManagerTest, TheBeeFliesOffForGood) {
  Visit("Room02_01_01_03");
  EXPECT_EQ(PictureOf("Room02_01_01_03"), Picture("flower-bee.svg"));
  EXPECT_TRUE(BeeShown());
  EXPECT_FALSE(ColoursShown());
  Sounds();

  TapAt("Room02_01_01_03/Bee");
  EXPECT_EQ(Sounds(), PlayedOnce("buzz"));
  EXPECT_TRUE(Flown()) << "saved at the tap";
  EXPECT_EQ(PictureOf("Room02_01_01_03"), Picture("bee1.svg"));
  EXPECT_FALSE(BeeShown());
  EXPECT_FALSE(ColoursShown());
  EXPECT_FALSE(UIShown());
  // The frames change every 0.5 seconds: "bee1.svg" at 0, the third at 1.0, and the resting flower
  // at 1.5.
  Advance(1.0);
  EXPECT_EQ(PictureOf("Room02_01_01_03"), Picture("bee3.svg"));
  Advance(0.5);
  EXPECT_EQ(PictureOf("Room02_01_01_03"), Picture("flower.svg"));
  EXPECT_FALSE(BeeShown());
  EXPECT_TRUE(ColoursShown());
  EXPECT_TRUE(UIShown());
}

TEST_F(Tamsel_02_01_01_03_ManagerTest, TheFlightCountsWhenTheViewIsLeftDuringIt) {
  Visit("Room02_01_01_03");
  TapAt("Room02_01_01_03/Bee");
  // Leaves after one of the three frames, so the end of the flight never runs.
  Advance(0.5);
  Visit("Elsewhere");
  EXPECT_TRUE(UIShown()) << "the UI layer the flight hid is back";

  // Goes through storage and back, so the flag checked next cannot be a value left in memory.
  Restart();
  Load();
  EXPECT_TRUE(Flown()) << "written to storage before the flight";
  Visit("Room02_01_01_03");
  EXPECT_EQ(PictureOf("Room02_01_01_03"), Picture("flower.svg"));
  EXPECT_FALSE(BeeShown());
  EXPECT_TRUE(ColoursShown());
}

}  // namespace
}  // namespace quindle
