/*
 * Checks how a shelf view picks its picture and its nodes from one flag and two items. The flag
 * and the jar settle which nodes are shown, while a second item, once used, overrides the resting
 * picture and nothing else. State is arranged before the visit, and the last test also follows a
 * tap on the jar through its animation to the look that comes after it.
 */
#include <gtest/gtest.h>

#include "stage/Area01And02Fixture.h"

namespace quindle {
namespace {

using testing::Area01And02Fixture;
using namespace testing::items;

class Tamsel_02_01_01_01_ManagerTest : public Area01And02Fixture {};

// This flag switches the view from dark to lit. The jar is what the pick-up gives, and the third
// item matters only once it has been used.
constexpr LogicFlags kLight = LogicFlags::LogicFlag041;
constexpr ItemTypes kJar = ItemTypes::Item010;
constexpr ItemTypes kUsedElsewhere = ItemTypes::Item011;

// The third look replaces only the picture: the nodes follow the look the pick-up would have.
TEST_F(Tamsel_02_01_01_01_ManagerTest, ItemUsedElsewhereGivesAThirdLookOverThePickUpsOwn) {
  struct Case {
    const char* what;
    bool lit;
    bool jarTaken;
    bool usedElsewhere;
    const char* picture;
    // The nodes expected to be shown. Exactly one of dark and litInputs is true in each row, and
    // jar and emptied are never true together.
    bool dark, litInputs, jar, emptied;
  };
  // The last three rows repeat the first three states with the item used. The picture becomes
  // "shelf-third.svg" each time, even in the dark, but the node columns stay as they were.
  const Case cases[] = {
      {"dark", false, false, false, "shelf-dark.svg", true, false, false, false},
      {"lit", true, false, false, "shelf-full.svg", false, true, true, false},
      {"jar taken", true, true, false, "shelf-empty.svg", false, true, false, true},
      {"jar taken, item used", true, true, true, "shelf-third.svg", false, true, false, true},
      {"lit, item used", true, false, true, "shelf-third.svg", false, true, true, false},
      {"dark, item used", false, false, true, "shelf-third.svg", true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    if (c.lit) {
      Data().SaveFlagStatus(kLight, LogicStatus::Clear);
    }
    if (c.jarTaken) {
      Give(kJar);
    }
    // Giving the item and then removing it leaves it used rather than never owned, which is the
    // state that brings the third look.
    if (c.usedElsewhere) {
      Give(kUsedElsewhere);
      Items().RemoveItem(kUsedElsewhere);
    }
    Visit("Room02_01_01_01");
    EXPECT_EQ(PictureOf("Room02_01_01_01"), Picture(c.picture));
    EXPECT_EQ(Shown(At("Room02_01_01_01/Dark")), c.dark);
    EXPECT_EQ(Shown(At("Room02_01_01_01/Lit")), c.litInputs);
    EXPECT_EQ(Shown(At("Room02_01_01_01/Jar")), c.jar);
    EXPECT_EQ(Shown(At("Room02_01_01_01/Emptied")), c.emptied);
  }
}

TEST_F(Tamsel_02_01_01_01_ManagerTest, TheItemCarriedButNotUsedKeepsThePickUpsLook) {
  Data().SaveFlagStatus(kLight, LogicStatus::Clear);
  // The item is carried but not removed, so owning it is shown not to be enough for the third
  // look.
  Give(kUsedElsewhere);
  Visit("Room02_01_01_01");
  EXPECT_EQ(PictureOf("Room02_01_01_01"), Picture("shelf-full.svg"));
}

TEST_F(Tamsel_02_01_01_01_ManagerTest, TheJarIsTakenAsInAnyPickUpAndTheThirdLookFollowsItsEnd) {
  Data().SaveFlagStatus(kLight, LogicStatus::Clear);
  Give(kUsedElsewhere);
  Items().RemoveItem(kUsedElsewhere);
  Visit("Room02_01_01_01");
  Sounds();

  TapAt("Room02_01_01_01/Jar");
  EXPECT_EQ(Sounds(), PlayedOnce("pick"));
  // The jar lands in the first slot because the item used earlier has already left the bar.
  EXPECT_EQ(SlotItems(), (Slots{kJar, None, None, None, None, None}));
  EXPECT_EQ(PictureOf("Room02_01_01_01"), Picture("shelf-take.svg"));
  EXPECT_FALSE(Shown(At("Room02_01_01_01/Jar")));
  // The taking has a single frame of 0.5 seconds. Its end picks the resting look afresh, so the
  // third picture appears where "shelf-empty.svg" would otherwise stand.
  Advance(0.5);
  EXPECT_EQ(PictureOf("Room02_01_01_01"), Picture("shelf-third.svg"));
  EXPECT_TRUE(Shown(At("Room02_01_01_01/Emptied")));
}

}  // namespace
}  // namespace quindle
