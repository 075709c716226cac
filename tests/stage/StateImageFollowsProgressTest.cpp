// A state image that follows the progress redraws as soon as a tap in its own view changes what
// it shows; one that does not waits for its view to be shown again, as every other view expects.
#include <gtest/gtest.h>

#include <string>

#include "platform/ImageView.h"
#include "rooms/RoomSceneFixture.h"
#include "rooms/StateImage.h"

namespace quindle {
namespace {

using testing::RoomSceneFixture;

constexpr LogicFlags Solved = LogicFlags::LogicFlag012;

class StateImageFollowsProgressTest : public RoomSceneFixture {
 protected:
  StateImage& AddLook(const std::string& name, bool follows) {
    Node& node = AddNode(room.GetNode(), name);
    node.Add<ImageView>();
    StateImage& look = node.Add<StateImage>();
    look.looks.push_back({Picture("hatch_open.svg"), {}, {}, {Solved}});
    look.followsProgress = follows;
    return look;
  }
  static std::string Drawn(const StateImage& look) {
    const ImageView& image = *look.GetNode().Get<ImageView>();
    return image.Enabled() && image.GetPicture() != nullptr ? image.GetPicture()->Name() : "-";
  }

  Room& room = AddPlainRoom("Box");
  Room& elsewhere = AddPlainRoom("Elsewhere");
};

TEST_F(StateImageFollowsProgressTest, OnlyAFollowingLookRedrawsWhileItsViewStaysShown) {
  StateImage& following = AddLook("HatchLook", true);
  StateImage& waiting = AddLook("LidLook", false);
  Enter(room);
  Frame();
  EXPECT_EQ(Drawn(following), "-");
  EXPECT_EQ(Drawn(waiting), "-");

  Data().SaveFlagStatus(Solved, LogicStatus::Clear);
  Frame();
  EXPECT_EQ(Drawn(following), "hatch_open.svg");
  EXPECT_EQ(Drawn(waiting), "-");

  Enter(elsewhere);
  Enter(room);
  EXPECT_EQ(Drawn(waiting), "hatch_open.svg");

  // Back the other way (a reset progress): the following look clears itself again.
  Data().SaveFlagStatus(Solved, LogicStatus::None);
  Frame();
  EXPECT_EQ(Drawn(following), "-");
  EXPECT_EQ(Drawn(waiting), "hatch_open.svg");
}

}  // namespace
}  // namespace quindle
