#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "rooms/GetAfterUseRoomManager.h"
#include "rooms/GetRoomManager.h"
#include "rooms/RoomSceneFixture.h"
#include "rooms/UseAfterGetRoomManager.h"

namespace quindle {
namespace {

using testing::RoomSceneFixture;
using namespace testing::items;

class GetRoomTest : public RoomSceneFixture {
 protected:
  // A coin lying in a drawer: picked up from a hot spot, with an input node for each look.
  void DescribeCoin(Script& room, GetParameter& get) {
    DescribeCoinPickUp(room, get, "pick");
    get.BeforeInputUI = &AddNode(room.GetNode(), "CoinInputs");
    get.AfterInputUI = &AddNode(room.GetNode(), "EmptyInputs");
    get.AnimeParam.AnimeSprites = {Picture("grab.svg")};
  }
  // A lock opened with the key.
  void DescribeLock(Script& room, UseParameter& use) {
    DescribeKeyLock(room, use, "unlock");
    use.AfterInputUI = &AddNode(room.GetNode(), "OpenInputs");
    use.AnimeParam.AnimeSprites = {Picture("turn.svg")};
  }
  // What a room shows: its picture and which of its hot spots and input nodes are shown.
  struct Look {
    std::string picture;
    bool getButton;
    bool useButton;
    friend bool operator==(const Look&, const Look&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Look& l) {
      return out << l.picture << " get:" << l.getButton << " use:" << l.useButton;
    }
  };
  template <class Kind>
  Look LookOf(const Kind& room) {
    const PictureHandle picture = RoomPicture(room);
    return {picture == nullptr ? "-" : picture->Name(), Shown(*room.getParam.GetButton),
            Shown(*room.useParam.UseButton)};
  }
};

TEST_F(GetRoomTest, TheItemIsInTheBarAtTheTapAndTheHotSpotNeverComesBack) {
  GetRoomManager& room = AddRoom<GetRoomManager>("Room01");
  DescribeCoin(room, room.getParam);
  Enter(room);
  EXPECT_EQ(RoomPicture(room), Picture("coin.svg"));
  EXPECT_TRUE(Shown(room.getParam.BeforeInputUI.Get()));
  EXPECT_FALSE(Shown(room.getParam.AfterInputUI.Get()));
  Sounds();

  Tap(*room.getParam.GetButton);
  EXPECT_EQ(Sounds(), PlayedOnce("pick"));
  EXPECT_EQ(SlotItems(), (Slots{Coin, None, None, None, None, None}));
  EXPECT_EQ(Data().GetBelongingItem(0), Coin);
  EXPECT_EQ(RoomPicture(room), Picture("grab.svg"));
  EXPECT_FALSE(Shown(*room.getParam.GetButton));
  Advance(0.5);
  EXPECT_EQ(RoomPicture(room), Picture("empty.svg"));
  EXPECT_FALSE(Shown(*room.getParam.GetButton));
  EXPECT_FALSE(Shown(room.getParam.BeforeInputUI.Get()));
  EXPECT_TRUE(Shown(room.getParam.AfterInputUI.Get()));

  // Used up somewhere else: the item is gone from the bar, but it was picked up here.
  Enter(AddPlainRoom("Room02"));
  Items().RemoveItem(Coin);
  Enter(room);
  EXPECT_EQ(RoomPicture(room), Picture("empty.svg"));
  EXPECT_FALSE(Shown(*room.getParam.GetButton));
}

TEST_F(GetRoomTest, APickUpWithAFullBarStoresNothingAndLeavesTheRoomAsItWas) {
  GetRoomManager& room = AddRoom<GetRoomManager>("Room01");
  DescribeCoin(room, room.getParam);
  for (int id = 10; id < 16; ++id) {
    Give(static_cast<ItemTypes>(id));
  }
  Enter(room);
  const Slots full = SlotItems();
  Sounds();

  Tap(*room.getParam.GetButton);
  EXPECT_EQ(Sounds(), PlayedOnce("pick")) << "the sound comes before the bar refuses";
  EXPECT_EQ(TakeErrors().size(), 1u);
  Advance(1);
  EXPECT_EQ(SlotItems(), full);
  EXPECT_EQ(Data().getItemStatus(Coin), ItemStatus::None);
  EXPECT_EQ(RoomPicture(room), Picture("coin.svg"));
  EXPECT_TRUE(Shown(*room.getParam.GetButton));
}

// The pick-up is uncovered by the use: the pick-up's before picture is the use's after picture.
TEST_F(GetRoomTest, GetAfterUseGoesFromUseToPickUpAndThenShowsThePickedUpLook) {
  auto& room = AddRoom<GetAfterUseRoomManager>("Room01");
  DescribeCoin(room, room.getParam);
  DescribeLock(room, room.useParam);
  room.getParam.BeforeSprite = room.useParam.AfterSprite;
  GiveSelected(Key);
  Enter(room);
  EXPECT_EQ(LookOf(room), (Look{"locked.svg", false, true}));

  Tap(*room.useParam.UseButton);
  EXPECT_EQ(LookOf(room), (Look{"turn.svg", false, false}));
  Advance(0.5);
  EXPECT_EQ(LookOf(room), (Look{"open.svg", true, false}));
  EXPECT_TRUE(Shown(room.useParam.AfterInputUI.Get()));

  Tap(*room.getParam.GetButton);
  EXPECT_EQ(LookOf(room), (Look{"grab.svg", false, false}));
  Advance(0.5);
  EXPECT_EQ(LookOf(room), (Look{"empty.svg", false, false}));
  EXPECT_FALSE(Shown(room.useParam.AfterInputUI.Get()));
  EXPECT_TRUE(Shown(room.getParam.AfterInputUI.Get()));
}

TEST_F(GetRoomTest, GetAfterUseShowsThePickedUpLookWhateverTheUseState) {
  auto& room = AddRoom<GetAfterUseRoomManager>("Room01");
  DescribeCoin(room, room.getParam);
  DescribeLock(room, room.useParam);
  Give(Coin);  // picked up, for example by a stage script, without the lock ever opened
  Enter(room);
  EXPECT_EQ(LookOf(room), (Look{"empty.svg", false, false}));

  // Neither hot spot shows unless its own before picture is the picked-up picture.
  Enter(AddPlainRoom("Room02"));
  room.useParam.BeforeSprite = room.getParam.AfterSprite;
  Enter(room);
  EXPECT_EQ(LookOf(room), (Look{"empty.svg", false, true}));
}

// The use is uncovered by the pick-up: the use's before picture is the pick-up's after picture.
TEST_F(GetRoomTest, UseAfterGetGoesFromPickUpToUseAndTheUseWinsOverThePickUp) {
  auto& room = AddRoom<UseAfterGetRoomManager>("Room01");
  DescribeCoin(room, room.getParam);
  DescribeLock(room, room.useParam);
  room.useParam.BeforeSprite = room.getParam.AfterSprite;
  Enter(room);
  EXPECT_EQ(LookOf(room), (Look{"coin.svg", true, false}));

  Tap(*room.getParam.GetButton);
  Advance(0.5);
  EXPECT_EQ(LookOf(room), (Look{"empty.svg", false, true}));
  EXPECT_FALSE(Shown(room.useParam.AfterInputUI.Get()));

  GiveSelected(Key);
  Tap(*room.useParam.UseButton);
  EXPECT_EQ(LookOf(room), (Look{"turn.svg", false, false}));
  Advance(0.5);
  EXPECT_EQ(LookOf(room), (Look{"open.svg", false, false}));
  EXPECT_TRUE(Shown(room.useParam.AfterInputUI.Get()));

  // A recorded use shows its look even if the pick-up state were lost.
  Enter(AddPlainRoom("Room02"));
  Data().SaveItemStatus(Coin, ItemStatus::None);
  Enter(room);
  EXPECT_EQ(LookOf(room), (Look{"open.svg", false, false}));
}

}  // namespace
}  // namespace quindle
