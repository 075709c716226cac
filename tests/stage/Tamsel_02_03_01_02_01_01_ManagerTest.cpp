/*
 * Walks through a meeting with a seal in three steps: talk, give the candy, follow. The talk's
 * flag and the candy's state decide which hot spots are offered, and both are recorded at the tap,
 * ahead of the animation. Each animation hides the common inputs node. Only the last step changes
 * rooms, and since it records nothing it can be repeated on any later visit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/Area01And02Fixture.h"

namespace quindle {
namespace {

using testing::Area01And02Fixture;
using namespace testing::items;

class Tamsel_02_03_01_02_01_01_ManagerTest : public Area01And02Fixture {
 protected:
  // Takes a path below the room, such as "Inputs/Talk", so the helpers need not repeat the room
  // name.
  bool ShownIn(const std::string& node) { return Shown(At("Room02_03_01_02_01_01/" + node)); }
  // Which of the talk, the balloon, the use and the move are offered.
  struct Offered {
    bool talk, balloon, give, follow;
    // Lets a test compare the four values in one expectation, so an extra hot spot fails it just
    // as a missing one does.
    friend bool operator==(const Offered&, const Offered&) = default;
  };
  Offered NowOffered() {
    return {ShownIn("Inputs/Talk"), ShownIn("Inputs/Balloon"), ShownIn("Inputs/Give"),
            ShownIn("Inputs/Follow")};
  }
};

constexpr LogicFlags kTalked = LogicFlags::LogicFlag042;
constexpr ItemTypes kCandy = ItemTypes::Item009;

TEST_F(Tamsel_02_03_01_02_01_01_ManagerTest, TalkThenGiveThenFollowToTheDestination) {
  // Carried but not selected, which the refused tap further down relies on.
  Give(kCandy);
  Visit("Room02_03_01_02_01_01");
  EXPECT_EQ(PictureOf("Room02_03_01_02_01_01"), Picture("seal.svg"));
  EXPECT_EQ(NowOffered(), (Offered{true, false, false, false}));
  Sounds();

  TapAt("Room02_03_01_02_01_01/Inputs/Talk");
  EXPECT_EQ(Sounds(), PlayedOnce("hello"));
  EXPECT_TRUE(Data().IsClearFlag(kTalked)) << "saved at the tap";
  EXPECT_EQ(PictureOf("Room02_03_01_02_01_01"), Picture("talk1.svg"));
  EXPECT_FALSE(ShownIn("Inputs"));
  Advance(1.0);
  EXPECT_EQ(PictureOf("Room02_03_01_02_01_01"), Picture("seal.svg"));
  EXPECT_TRUE(ShownIn("Inputs"));
  // The talk opens the balloon and the giving together and closes itself; the move still waits for
  // the candy.
  EXPECT_EQ(NowOffered(), (Offered{false, true, true, false}));

  TapAt("Room02_03_01_02_01_01/Inputs/Give");
  EXPECT_EQ(Sounds(), std::vector<RecordingAudio::Entry>{}) << "nothing selected, nothing given";
  EXPECT_EQ(Data().getItemStatus(kCandy), ItemStatus::Belonging);

  Select(kCandy);
  TapAt("Room02_03_01_02_01_01/Inputs/Give");
  EXPECT_EQ(Sounds(), PlayedOnce("munch"));
  EXPECT_EQ(Data().getItemStatus(kCandy), ItemStatus::Used);
  EXPECT_EQ(PictureOf("Room02_03_01_02_01_01"), Picture("eat1.svg"));
  EXPECT_FALSE(ShownIn("Inputs"));
  Advance(0.5);
  EXPECT_EQ(PictureOf("Room02_03_01_02_01_01"), Picture("seal-happy.svg"));
  EXPECT_TRUE(ShownIn("Inputs/Happy"));
  // With the candy used, the talk, the balloon and the giving are all withdrawn and only the move
  // is left.
  EXPECT_EQ(NowOffered(), (Offered{false, false, false, true}));
  EXPECT_EQ(CurrentRoomName(), "Room02_03_01_02_01_01") << "talk and use stay in the view";

  TapAt("Room02_03_01_02_01_01/Inputs/Follow");
  EXPECT_EQ(Sounds(), PlayedOnce("splash"));
  EXPECT_EQ(PictureOf("Room02_03_01_02_01_01"), Picture("swim1.svg"));
  EXPECT_FALSE(ShownIn("Inputs"));
  EXPECT_FALSE(UIShown());
  // Halfway through the one-second swim the room must still be the old one; the move belongs to
  // the animation's end.
  Advance(0.5);
  EXPECT_EQ(CurrentRoomName(), "Room02_03_01_02_01_01");
  Advance(0.5);
  EXPECT_EQ(CurrentRoomName(), "Island");
  EXPECT_TRUE(UIShown());

  Visit("Room02_03_01_02_01_01");
  EXPECT_EQ(PictureOf("Room02_03_01_02_01_01"), Picture("seal-happy.svg"));
  EXPECT_EQ(NowOffered(), (Offered{false, false, false, true}));
}

TEST_F(Tamsel_02_03_01_02_01_01_ManagerTest, ATravelCutShortLeavesTheUIShownAndTheMoveOffered) {
  // Builds the state after talk and gift directly: the candy counts as used and the flag is set,
  // so the visit offers the move at once.
  Give(kCandy);
  Items().RemoveItem(kCandy);
  Data().SaveFlagStatus(kTalked, LogicStatus::Clear);
  Visit("Room02_03_01_02_01_01");
  TapAt("Room02_03_01_02_01_01/Inputs/Follow");
  Advance(0.5);
  Visit("Elsewhere");
  EXPECT_TRUE(UIShown());
  // More than the 0.5 seconds that were left, so an uncancelled swim would have replaced the room
  // by now.
  Advance(2);
  EXPECT_EQ(CurrentRoomName(), "Elsewhere");

  Visit("Room02_03_01_02_01_01");
  EXPECT_EQ(NowOffered(), (Offered{false, false, false, true}));
  TapAt("Room02_03_01_02_01_01/Inputs/Follow");
  // The second attempt runs its full second, which shows that the interrupted one left nothing
  // behind to block it.
  Advance(1.0);
  EXPECT_EQ(CurrentRoomName(), "Island");
}

}  // namespace
}  // namespace quindle
