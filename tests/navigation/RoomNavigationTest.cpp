/*
 * Tests moves between rooms made with the arrows, with zoom spots and with direct calls to the
 * room manager. Each test starts in Room01 with an empty journal, so the entries written
 * afterwards give the exact order in which rooms were hidden and shown. The current room, the
 * previous room and the state of the arrows are then checked against that order, including for
 * moves that are refused or that start another move.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "navigation/GameSceneFixture.h"
#include "navigation/ZoomButton.h"
#include "platform/Button.h"
#include "platform/ImageView.h"

namespace quindle {
namespace {

using testing::GameSceneFixture;
using Journal = std::vector<std::string>;

class RoomNavigationTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    LoadGame();
    Press("ContinueButton");
    // Entering the game has already shown Room01 and written an entry, which would otherwise lead
    // every expected journal.
    journal.clear();
  }

  // Builds a working zoom spot under the given room and returns it so that a test can still change
  // its destination. The node name is fixed, so a second spot in the same room would make the
  // lookup by suffix ambiguous.
  ZoomButton& AddZoomSpot(const std::string& room, const std::string& destination) {
    Node& spot = At(room).AddChild("ZoomSpot");
    spot.Add<ImageView>();
    ZoomButton& zoom = spot.Add<ZoomButton>();
    spot.Add<Button>().Bind(zoom, "OnClicked", &ZoomButton::OnClicked);
    zoom.destinationRoom = At(destination).Get<Room>();
    return zoom;
  }
};

// Moves on to another room as soon as its own room is shown.
class MoveOnWhenShown : public Script {
 public:
  Ref<Room> next;

 protected:
  void OnShown() override { RoomManager::Instance().MoveRoom(next); }
};

// The old room is hidden before the new one is shown, and the previous room is already updated
// when the shown hook runs.
TEST_F(RoomNavigationTest, TheShownHookSeesTheRoomJustLeft) {
  Press("ArrowRight");
  Press("ArrowLeft");
  EXPECT_EQ(journal, (Journal{"Room01.hidden", "Room02.shown after Room01", "Room02.hidden",
                              "Room01.shown after Room02"}));
  EXPECT_EQ(Rooms().GetPreviousRoom(), "Room02");
}

TEST_F(RoomNavigationTest, TheTitleScreenLeavesThePreviousRoomAsItWas) {
  Press("ArrowRight");
  Press("ArrowRight");  // in Room03, having come from Room02
  Press("HomeButton");
  EXPECT_FALSE(Rooms().currentRoom.Alive());
  EXPECT_FALSE(Shown("Room03"));
  // The path was Room01, Room02, Room03, so the previous room is Room02. Going to the title does
  // not record Room03, which is why Room01 then reports coming after Room02.
  journal.clear();

  Press("ContinueButton");
  EXPECT_EQ(journal, Journal{"Room01.shown after Room02"})
      << "Room03 was left for the title screen, not for another room";
}

TEST_F(RoomNavigationTest, OnlyTheArrowsThatLeadSomewhereAreShown) {
  struct Case {
    std::vector<const char*> path;  // arrows pressed from the initial room
    std::string room;
    bool left, down, right;
  };
  const Case cases[] = {
      {{}, "Room01", false, false, true},
      {{"ArrowRight"}, "Room02", true, true, true},
      {{"ArrowRight", "ArrowRight"}, "Room03", true, false, false},
      {{"ArrowRight", "ArrowDown"}, "Room02_01", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    // Every path starts from the initial room. Without this, the third case would begin in Room02,
    // where the second one ended.
    Rooms().MoveRoom(Rooms().initRoom);
    for (const char* arrow : c.path) {
      Press(arrow);
    }
    EXPECT_EQ(CurrentRoomName(), c.room);
    EXPECT_EQ(Shown("ArrowLeft"), c.left);
    EXPECT_EQ(Shown("ArrowDown"), c.down);
    EXPECT_EQ(Shown("ArrowRight"), c.right);
  }
}

// The empty journal shows that the room was not even hidden and shown again, and no previous room
// was recorded.
TEST_F(RoomNavigationTest, TurningTowardsAMissingNeighbourDoesNothing) {
  Rooms().ChangeDirection(ArrowButton::Directions::Left);
  Rooms().ChangeDirection(ArrowButton::Directions::Down);
  EXPECT_EQ(CurrentRoomName(), "Room01");
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(Rooms().GetPreviousRoom().has_value());
}

TEST_F(RoomNavigationTest, AHiddenArrowTakesTheUsableStateLastSet) {
  ASSERT_FALSE(Shown("ArrowLeft"));
  // Room01 has no left neighbour, so its left arrow is hidden while the buttons are disabled. The
  // move to Room02 then shows the arrow, which must already be unusable.
  Rooms().DisableUIButton();
  Rooms().MoveRoom(At("Room02").Get<Room>());
  ASSERT_TRUE(Shown("ArrowLeft"));
  EXPECT_FALSE(Pressable("ArrowLeft"));
  EXPECT_FALSE(Pressable("HintButton"));
  Rooms().EnableUIButton();
  EXPECT_TRUE(Pressable("ArrowLeft"));
  EXPECT_TRUE(Pressable("HintButton"));
}

// The move is not skipped when source and destination are the same: the room is hidden, becomes
// its own previous room and is shown again.
TEST_F(RoomNavigationTest, ZoomingIntoTheCurrentRoomRedrawsItAsItsOwnPreviousRoom) {
  AddZoomSpot("Room01", "Room01");
  Press("Room01/ZoomSpot");
  EXPECT_EQ(journal, (Journal{"Room01.hidden", "Room01.shown after Room01"}));
  EXPECT_EQ(CurrentRoomName(), "Room01");
  EXPECT_TRUE(Shown("Room01"));
}

TEST_F(RoomNavigationTest, AMoveToAMissingRoomIsRefusedBeforeAnythingChanges) {
  Press("ArrowRight");
  journal.clear();
  EXPECT_THROW(Rooms().MoveRoom(nullptr), std::invalid_argument);
  EXPECT_EQ(CurrentRoomName(), "Room02");
  EXPECT_TRUE(Shown("Room02"));
  EXPECT_EQ(Rooms().GetPreviousRoom(), "Room01");
  EXPECT_TRUE(journal.empty());

  // A zoom spot whose destination was never authored changes nothing either.
  AddZoomSpot("Room02", "Room03").destinationRoom = nullptr;
  // Unlike the direct call above, the press throws nothing into the test; the failure appears as a
  // single recorded error.
  Press("Room02/ZoomSpot");
  EXPECT_EQ(CurrentRoomName(), "Room02");
  const auto errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("the destination room is missing"), std::string::npos) << errors[0];
}

TEST_F(RoomNavigationTest, ARoomThatMovesOnWhenShownLeavesTheArrowsOfItsDestination) {
  // The hook starts a second move while the move into Room03 is showing that room. The arrows must
  // end up as Room02_01 needs them, down only; if the first move set them last, the left arrow of
  // Room03 would appear instead.
  At("Room03").Add<MoveOnWhenShown>().next = At("Room02_01").Get<Room>();
  Press("ArrowRight");
  Press("ArrowRight");
  EXPECT_EQ(CurrentRoomName(), "Room02_01");
  EXPECT_EQ(Rooms().GetPreviousRoom(), "Room03");
  EXPECT_FALSE(Shown("Room03"));
  EXPECT_FALSE(Shown("ArrowLeft"));
  EXPECT_TRUE(Shown("ArrowDown"));
  EXPECT_FALSE(Shown("ArrowRight"));
}

TEST_F(RoomNavigationTest, TheHintPictureFollowsTheNetworkAndTheButtonKeepsItsState) {
  // Disabled for the whole test, so that a picture coming back with the network cannot be mistaken
  // for a button becoming usable.
  Rooms().DisableUIButton();
  const ImageView& picture = *At("HintImage").Get<ImageView>();
  const struct {
    NetworkReachability reachability;
    bool drawn;
  } cases[] = {
      {NetworkReachability::NotReachable, false},
      {NetworkReachability::ReachableViaCarrierDataNetwork, true},
      {NetworkReachability::NotReachable, false},
      {NetworkReachability::ReachableViaLocalAreaNetwork, true},
  };
  for (const auto& c : cases) {
    device->reachability = c.reachability;
    // The changed reachability is picked up during a frame, so the picture is checked only after
    // one has run.
    Frame();
    EXPECT_EQ(picture.Enabled(), c.drawn) << static_cast<int>(c.reachability);
    EXPECT_FALSE(Pressable("HintButton"));
  }
}

}  // namespace
}  // namespace quindle
