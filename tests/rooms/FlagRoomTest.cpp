/*
 * Checks how rooms that depend on a logic flag choose their picture, hot spots and input nodes,
 * alone and combined with a use or a pick-up. The fixtures fill in a room's parameters, and Stage
 * condenses what is shown into one short string that the tests compare at each step. A room draws
 * its flag state when it is shown, so tests that set the flag with the room on screen leave and
 * re-enter it before looking again.
 */
#include <gtest/gtest.h>

#include <string>

#include "rooms/FlagAfterUseRoomManager.h"
#include "rooms/FlagRoomManager.h"
#include "rooms/GetAfterFlagRoomManager.h"
#include "rooms/RoomSceneFixture.h"

namespace quindle {
namespace {

using testing::RoomSceneFixture;
using namespace testing::items;

constexpr LogicFlags Flag = LogicFlags::LogicFlag012;

class FlagRoomTest : public RoomSceneFixture {
 protected:
  // The before and after looks get different pictures and separate nodes, so a mix-up of the two
  // shows in the result.
  void DescribeFlag(Script& room, FlagParameter& flag) {
    flag.LogicFlag = Flag;
    flag.BeforeSprite = Picture("dark.svg");
    flag.AfterSprite = Picture("lit.svg");
    flag.BeforeInputUI = &AddNode(room.GetNode(), "DarkInputs");
    flag.AfterInputUI = &AddNode(room.GetNode(), "LitInputs");
  }
  // Leaves the room and comes back, so that it redraws.
  void Revisit(const Script& room) {
    Enter(elsewhere);
    Enter(room);
  }
  std::string PictureName(const Script& room) {
    const PictureHandle p = RoomPicture(room);
    return p == nullptr ? "-" : p->Name();
  }
  void ClearFlag() { Data().SaveFlagStatus(Flag, LogicStatus::Clear); }
  // The room's picture, then 1 or 0 for each node: shown or not.
  std::string Stage(const Script& room, std::initializer_list<const Node*> nodes) {
    // For example "open.svg 010" means that picture with only the second node shown; the digits
    // follow the order in which the caller lists the nodes.
    std::string out = PictureName(room) + " ";
    for (const Node* node : nodes) {
      out += Shown(*node) ? "1" : "0";
    }
    return out;
  }

  // Added while the fixture is constructed, so Revisit has somewhere to go before a test adds its
  // own room.
  Room& elsewhere = AddPlainRoom("Elsewhere");
};

TEST_F(FlagRoomTest, AFlagRoomShowsItsAfterLookFromTheShowingAfterTheFlagIsClear) {
  FlagRoomManager& room = AddRoom<FlagRoomManager>("Room01");
  DescribeFlag(room, room.flagParam);
  Enter(room);
  EXPECT_EQ(PictureName(room), "dark.svg");
  EXPECT_TRUE(Shown(room.flagParam.BeforeInputUI.Get()));
  EXPECT_FALSE(Shown(room.flagParam.AfterInputUI.Get()));

  ClearFlag();
  EXPECT_EQ(PictureName(room), "dark.svg") << "a flag set while on screen waits for a redraw";
  Revisit(room);
  EXPECT_EQ(PictureName(room), "lit.svg");
  EXPECT_FALSE(Shown(room.flagParam.BeforeInputUI.Get()));
  EXPECT_TRUE(Shown(room.flagParam.AfterInputUI.Get()));
}

class FlagAfterUseRoomTest : public FlagRoomTest {
 protected:
  // The lock's pictures and the flag's are all different, so the picture name alone tells which
  // stage the room is in.
  FlagAfterUseRoomManager& MakeRoom() {
    auto& room = AddRoom<FlagAfterUseRoomManager>("Room01");
    DescribeFlag(room, room.flagParam);
    UseParameter& use = room.useParam;
    DescribeKeyLock(room, use);
    use.AfterInputUI = &AddNode(room.GetNode(), "OpenInputs");
    return room;
  }
  // Picture, use button, the use's after inputs, the flag's after inputs.
  std::string Stage(const FlagAfterUseRoomManager& room) {
    // The base version must be named in full, because this overload hides it and an unqualified
    // call would not find it.
    return FlagRoomTest::Stage(
        room, {&room.useParam.UseButton->GetNode(), room.useParam.AfterInputUI.TryGet(),
               room.flagParam.AfterInputUI.TryGet()});
  }
};

TEST_F(FlagAfterUseRoomTest, GoesThroughBeforeUseThenUsedThenUsedAndClear) {
  auto& room = MakeRoom();
  GiveSelected(Key);
  Enter(room);
  EXPECT_EQ(Stage(room), "locked.svg 100");

  Tap(*room.useParam.UseButton);
  Frame();
  // The flag is not clear yet, so the use's after look is drawn and not the flag's before picture,
  // dark.svg.
  EXPECT_EQ(Stage(room), "open.svg 010");

  ClearFlag();
  Revisit(room);
  // Once both the use and the flag are done, the flag's look replaces the use's: OpenInputs is
  // hidden and LitInputs shown.
  EXPECT_EQ(Stage(room), "lit.svg 001");
}

TEST_F(FlagAfterUseRoomTest, AUseThatKeepsTheItemKeepsTheBeforeLookEvenWithItsOwnFlag) {
  auto& room = MakeRoom();
  // Without removal the key stays Belonging and never becomes Used, so setting UsedFlag alone does
  // not move the room on.
  room.useParam.RemoveItem = false;
  room.useParam.UsedFlag = LogicFlags::LogicFlag013;
  GiveSelected(Key);
  Enter(room);
  Tap(*room.useParam.UseButton);
  Frame();
  EXPECT_EQ(Data().getItemStatus(Key), ItemStatus::Belonging);
  EXPECT_TRUE(Data().IsClearFlag(LogicFlags::LogicFlag013));
  EXPECT_EQ(Stage(room), "locked.svg 100") << "only the item's Used state counts here";
}

class GetAfterFlagRoomTest : public FlagRoomTest {
 protected:
  GetAfterFlagRoomManager& MakeRoom() {
    auto& room = AddRoom<GetAfterFlagRoomManager>("Room01");
    DescribeFlag(room, room.flagParam);
    GetParameter& get = room.getParam;
    DescribeCoinPickUp(room, get);
    get.AfterInputUI = &AddNode(room.GetNode(), "EmptyInputs");
    return room;
  }
  // Picture, pick-up button, the flag's before and after inputs, the pick-up's after inputs.
  std::string Stage(const GetAfterFlagRoomManager& room) {
    return FlagRoomTest::Stage(
        room, {&room.getParam.GetButton->GetNode(), room.flagParam.BeforeInputUI.TryGet(),
               room.flagParam.AfterInputUI.TryGet(), room.getParam.AfterInputUI.TryGet()});
  }
};

TEST_F(GetAfterFlagRoomTest, OffersTheItemOnlyOnceTheFlagIsClearAndNotAfterItWasPickedUp) {
  auto& room = MakeRoom();
  Enter(room);
  EXPECT_EQ(Stage(room), "dark.svg 0100");

  ClearFlag();
  Revisit(room);
  // The flag's own after picture is lit.svg, yet the pick-up's before picture is drawn while the
  // coin is still there; the flag's after inputs are shown with it.
  EXPECT_EQ(Stage(room), "coin.svg 1010");

  Tap(*room.getParam.GetButton);
  Frame();
  EXPECT_EQ(Stage(room), "empty.svg 0011");

  Items().RemoveItem(Coin);
  Revisit(room);
  EXPECT_EQ(Stage(room), "empty.svg 0011") << "a used item was still picked up";
}

TEST_F(GetAfterFlagRoomTest, PicturesAreComparedByIdentity) {
  auto& room = MakeRoom();
  // Both parameters now hold the same picture, so the dark room already counts as showing the
  // pick-up's before look and its button appears.
  room.getParam.BeforeSprite = room.flagParam.BeforeSprite;
  Enter(room);
  EXPECT_EQ(Stage(room), "dark.svg 1100")
      << "the same picture in both places offers the pick-up before the flag";
}

}  // namespace
}  // namespace quindle
