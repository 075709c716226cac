#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ImageView.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"
#include "rooms/AnimeRoomManager.h"
#include "rooms/FlagAfterUseRoomManager.h"
#include "rooms/GetAfterFlagRoomManager.h"
#include "rooms/RoomSceneFixture.h"
#include "rooms/UseRoomManager.h"

namespace quindle {
namespace {

using testing::RoomSceneFixture;
using namespace testing::items;

// Rooms written as the stage's content writes them: fields by their authored names, pictures by
// file name, references by node path, hot spots bound to their scripts by method name.
class AuthoredRoomsTest : public RoomSceneFixture {
 protected:
  Node& At(const std::string& path) { return *RoomsNode().Find(path); }
  template <class T>
  T& Script(const std::string& path) {
    return *At(path).Get<T>();
  }
  void Visit(const std::string& room) { Enter(*At(room).Get<Room>()); }
};

// A desk opened with the key sets a flag that lights the attic; the attic's lit picture is also
// the picture of its pick-up, so the coin is offered once the light is on.
const char* const kStudyAndAttic = "rooms/study-and-attic.yaml";

TEST_F(AuthoredRoomsTest, AnAuthoredUseLightsAnAuthoredPickUpThroughTheSamePictureName) {
  AddAuthoredRooms(kStudyAndAttic,
                   {"desk-locked.svg", "desk-open.svg", "desk-turn.svg", "attic-dark.svg",
                    "attic-lit.svg", "attic-empty.svg", "flame1.svg", "flame2.svg"},
                   {"unlock", "pick"});
  const auto& attic = Script<GetAfterFlagRoomManager>("Attic");
  Visit("Attic");
  EXPECT_EQ(RoomPicture(attic), Picture("attic-dark.svg"));
  EXPECT_FALSE(Shown(At("Attic/Coin")));
  EXPECT_EQ(At("Attic/Candle").Get<ImageView>()->GetPicture(), Picture("flame1.svg"));
  Advance(1);
  EXPECT_EQ(At("Attic/Candle").Get<ImageView>()->GetPicture(), Picture("flame2.svg"));

  GiveSelected(Key);
  Visit("Study");
  Sounds();
  Tap(At("Study/Lock"));
  EXPECT_EQ(Sounds(), PlayedOnce("unlock"));
  EXPECT_FALSE(UIShown());
  Advance(0.25);
  EXPECT_TRUE(UIShown());
  EXPECT_EQ(RoomPicture(Script<UseRoomManager>("Study")), Picture("desk-open.svg"));
  EXPECT_TRUE(Shown(At("Study/Papers")));
  EXPECT_EQ(Items().GetSelectedItem(), Key);

  Visit("Attic");
  EXPECT_EQ(RoomPicture(attic), Picture("attic-lit.svg"));
  Tap(At("Attic/Coin"));
  EXPECT_EQ(SlotItems(), (Slots{Key, Coin, None, None, None, None}));
  EXPECT_EQ(RoomPicture(attic), Picture("attic-empty.svg"));
}

// A safe with a colour dial, an angle dial and a letter dial, opened once the study's flag is
// set; an order of bells; a sort table. Each is solved by taps and moves the player on.
const char* const kPuzzles = "rooms/puzzles.yaml";

class AuthoredPuzzlesTest : public AuthoredRoomsTest {
 protected:
  AuthoredPuzzlesTest() {
    AddAuthoredRooms(kPuzzles,
                     {"safe.svg", "safe-open.svg", "bells.svg", "table.svg", "plate-coin.svg"},
                     {"input", "tick", "correct", "incorrect", "fanfare", "clink"});
  }
};

TEST_F(AuthoredPuzzlesTest, TheSafeOpensWithTheAuthoredDialsOnceItsPreconditionHolds) {
  Visit("Safe");
  Tap(At("Safe/Inputs/Colour"));
  Tap(At("Safe/Inputs/Dial"));
  Tap(At("Safe/Inputs/Dial"));
  EXPECT_EQ(At("Safe/Inputs/Colour").Get<ImageView>()->GetColor(), *Color::FromHex("#00FF00"));
  EXPECT_NEAR(At("Safe/Inputs/Dial/Hand").GetTransform().Rotation().ZDegrees(), 45, 1e-3);
  Sounds();
  Tap(At("Safe/Inputs/Letter"));
  EXPECT_EQ(Sounds(), PlayedOnce("tick"));
  Tap(At("Safe/Inputs/Letter"));
  Tap(At("Safe/Inputs/Letter"));
  EXPECT_EQ(At("Safe/Inputs/Letter").Get<TextLabel>()->Text(), "A");

  Sounds();
  Tap(At("Safe/Inputs/Check"));
  EXPECT_EQ(Sounds(), PlayedOnce("incorrect")) << "the study's flag is not set yet";
  Data().SaveFlagStatus(LogicFlags::LogicFlag012, LogicStatus::Clear);
  Tap(At("Safe/Inputs/Check"));
  EXPECT_EQ(Sounds(), PlayedOnce("fanfare"));
  Advance(0.5);
  EXPECT_EQ(CurrentRoomName(), "Hall");
}

TEST_F(AuthoredPuzzlesTest, TheBellsAndTheTableAreSolvedAsAuthored) {
  Visit("Belfry");
  Tap(At("Belfry/Inputs/High"));
  EXPECT_EQ(At("Belfry/Inputs/Circle1").Get<ImageView>()->GetColor(), *Color::FromHex("#00FF00"));
  Tap(At("Belfry/Inputs/Low"));
  Tap(At("Belfry/Inputs/Answer"));
  EXPECT_TRUE(Data().IsClearFlag(LogicFlags::LogicFlag040));
  Frame();
  EXPECT_EQ(CurrentRoomName(), "Hall");

  GiveSelected(Coin);
  Visit("Table");
  Sounds();
  Tap(At("Table/Plate"));
  EXPECT_EQ(Sounds(), PlayedOnce("fanfare"));
  EXPECT_TRUE(Data().IsClearFlag(LogicFlags::LogicFlag050));
  Frame();
  EXPECT_EQ(CurrentRoomName(), "Hall");
  Visit("Table");
  EXPECT_EQ(At("Table/Plate/Item").Get<ImageView>()->GetPicture(), Picture("plate-coin.svg"));
  EXPECT_FALSE(Shown(At("Table/Plate")));
}

// The kinds not played above, each with every authored field, load without a problem.
const char* const kEveryOtherKind = "rooms/every-other-kind.yaml";

TEST_F(AuthoredRoomsTest, EveryOtherKindReadsItsFieldsByTheirAuthoredNames) {
  Node& kinds = AddAuthoredRooms(kEveryOtherKind, {"a.svg"}, {"click"});
  EXPECT_EQ(kinds.Get<AnimeRoomManager>()->endFlag, LogicFlags::LogicFlag002);
  EXPECT_EQ(kinds.Get<FlagAfterUseRoomManager>()->useParam.ItemGotAfterUsed, ItemTypes::Item005);
}

}  // namespace
}  // namespace quindle
