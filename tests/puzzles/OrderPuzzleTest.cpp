/*
 * Plays a puzzle room in which bells must be rung in a set order and then confirmed with an answer
 * button. The fixture builds and enters the room, and the tests tap through Ring and Answer, then
 * read the circles, the sounds and the saved flag. The entry lives in the room and outlasts
 * leaving it; a refused answer or a progress reset empties it. A test that answers repeatedly
 * relies on that, since leftover bells would shift the next entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzles/MoveAfterOrderLogicRoomManager.h"
#include "puzzles/OrderLogicButton.h"
#include "rooms/RoomSceneFixture.h"

namespace quindle {
namespace {

using testing::RoomSceneFixture;
using namespace testing::items;
using T = OrderButtonTypes;

// The flag the room sets when solved, and so the tests' proof of a solution.
constexpr LogicFlags Flag = LogicFlags::LogicFlag040;

// Four bells rung in order 1-2-3-4 (a fifth bell is never part of the answer), four circles,
// and an answer button; a right order plays one picture and moves the player to the tower.
class OrderPuzzleTest : public RoomSceneFixture {
 protected:
  // The rooms are default member initialisers, so both exist before this body runs. The fields are
  // filled in first and the room is entered last, so that it opens fully described.
  OrderPuzzleTest() {
    room.logicFlag = Flag;
    room.defaultImage = Picture("bells.svg");
    room.inputUI = &AddNode(room.GetNode(), "Inputs");
    room.redCircleColor = *Color::FromHex("#FF0000");
    room.greenCircleColor = *Color::FromHex("#00FF00");
    for (int i = 0; i < 4; ++i) {
      room.circleImages.push_back(
          &AddNode(*room.inputUI, "Circle" + std::to_string(i)).Add<ImageView>());
    }
    for (int b = 1; b <= 5; ++b) {
      auto& bell = AddButton<OrderLogicButton>(*room.inputUI, "Bell" + std::to_string(b),
                                               &OrderLogicButton::OnClicked);
      // The enum value equals the bell's number, which lets Ring and the answer list speak of the
      // same bells.
      bell.buttonType = static_cast<T>(b);
      room.orderButtons.push_back(&bell);
    }
    room.orderAnswerButton = &AddHotSpot(*room.inputUI, "Answer");
    room.answers = {T::OrderButton1, T::OrderButton2, T::OrderButton3, T::OrderButton4};
    // One empty position for each bell of the answer.
    room.inputs = std::vector<T>(4, T::None);
    room.correctAnimeParam.AnimeSprites = {Picture("ringing.svg")};
    room.destinationRoom = &tower;
    Enter(room);
  }

  void Ring(std::initializer_list<int> bells) {
    for (int b : bells) {
      // Bells are numbered from 1 and the list from 0; at() throws on a number with no bell.
      Tap(*room.orderButtons.at(static_cast<std::size_t>(b - 1)));
    }
  }
  void Answer() { Tap(*room.orderAnswerButton); }
  // The circles as "G" (entered) and "R" (not).
  std::string Circles() {
    std::string out;
    for (const auto& circle : room.circleImages) {
      out += circle->GetColor() == room.greenCircleColor ? "G" : "R";
    }
    return out;
  }

  Room& tower = AddPlainRoom("Tower");
  MoveAfterOrderLogicRoomManager& room = AddRoom<MoveAfterOrderLogicRoomManager>("Room01");
};

TEST_F(OrderPuzzleTest, EachTapFillsTheNextPositionAndATapAfterAFullEntryStartsANewOne) {
  EXPECT_EQ(Circles(), "RRRR");
  // The result is dropped so that sounds made before this point do not count in the checks below.
  Sounds();
  const std::vector<std::string> expected = {"GRRR", "GGRR", "GGGR", "GGGG"};
  for (int b = 1; b <= 4; ++b) {
    Ring({b});
    EXPECT_EQ(Circles(), expected[static_cast<std::size_t>(b - 1)]);
    EXPECT_EQ(Sounds(), PlayedOnce("input"));
  }
  Ring({1});
  EXPECT_EQ(Circles(), "GRRR") << "the fifth tap is the first of a new entry";
  Ring({2, 3, 4});
  // If the fifth tap had only cleared the old entry, the new one would be 2-3-4 and be refused.
  Answer();
  EXPECT_TRUE(Data().IsClearFlag(Flag)) << "the new entry began with the fifth tap";
}

TEST_F(OrderPuzzleTest, AWrongOrIncompleteAnswerIsRefusedAndClearsTheEntry) {
  struct Case {
    const char* what;
    std::vector<int> bells;
    bool keyUsed;
  };
  const std::vector<Case> cases = {
      {"two of four", {1, 2}, true},
      {"wrong order", {1, 2, 4, 3}, true},
      {"a bell outside the answer", {1, 2, 3, 5}, true},
      {"right order, needed item only carried", {1, 2, 3, 4}, false},
  };
  room.needUsedItems = {Key};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The key counts as used in the first three cases, so only the bells can be at fault there; in
    // the last the bells are right and only the key is not.
    Data().SaveItemStatus(Key, c.keyUsed ? ItemStatus::Used : ItemStatus::Belonging);
    for (int b : c.bells) {
      Ring({b});
    }
    Sounds();
    Answer();
    EXPECT_EQ(Sounds(), PlayedOnce("incorrect")) << "the answer button has no sound of its own";
    EXPECT_EQ(Circles(), "RRRR");
    EXPECT_FALSE(Data().IsClearFlag(Flag));
    Ring({1});
    EXPECT_EQ(Circles(), "GRRR") << "the next tap is the first position";
    // Has the single bell refused and cleared, or the next case would start at the second
    // position.
    Answer();
  }
}

// The right order counts only once every flag the puzzle needs is Clear; a flag that holds
// another value (a sort plate's item) is not Clear.
TEST_F(OrderPuzzleTest, TheRightOrderIsRefusedUntilEveryNeededFlagIsClear) {
  constexpr LogicFlags First = LogicFlags::LogicFlag041;
  constexpr LogicFlags Second = LogicFlags::LogicFlag042;
  room.needClearLogics = {First, Second};
  struct Case {
    const char* what;
    LogicStatus first, second;
    bool solves;
  };
  // The solving case has to stay last: it sets the flag that the others expect unset. Each refusal
  // before it empties the entry, so every case rings from the first position.
  const Case cases[] = {
      {"neither", LogicStatus::None, LogicStatus::None, false},
      {"only the first", LogicStatus::Clear, LogicStatus::None, false},
      {"only the second", LogicStatus::None, LogicStatus::Clear, false},
      {"the first holding an item id", static_cast<LogicStatus>(5), LogicStatus::Clear, false},
      {"both", LogicStatus::Clear, LogicStatus::Clear, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Data().SaveFlagStatus(First, c.first);
    Data().SaveFlagStatus(Second, c.second);
    Ring({1, 2, 3, 4});
    Sounds();
    Answer();
    EXPECT_EQ(Sounds(), PlayedOnce(c.solves ? "correct" : "incorrect"));
    EXPECT_EQ(Data().IsClearFlag(Flag), c.solves);
  }
}

TEST_F(OrderPuzzleTest, TheEntryIsKeptAcrossLeavingTheRoom) {
  Ring({1, 2});
  Enter(tower);
  Enter(room);
  EXPECT_EQ(Circles(), "GGRR");
  // Completes 1-2-3-4 only if the two bells from before the visit to the tower still count.
  Ring({3, 4});
  Answer();
  EXPECT_TRUE(Data().IsClearFlag(Flag));
}

TEST_F(OrderPuzzleTest, TheRightOrderIsSavedAndMovesOnAfterTheAnimation) {
  Ring({1, 2, 3, 4});
  Sounds();
  // Taken before the answer, to show that the solution is written at once and not after the
  // animation.
  const int writes = Writes();
  Answer();
  EXPECT_EQ(Sounds(), PlayedOnce("correct"));
  EXPECT_TRUE(Data().IsClearFlag(Flag));
  EXPECT_GT(Writes(), writes);
  // The inputs are hidden while the animation plays, and the picture changes in the same moment.
  EXPECT_FALSE(Shown(*room.inputUI));
  EXPECT_EQ(RoomPicture(room), Picture("ringing.svg"));
  Advance(0.5);
  EXPECT_EQ(CurrentRoomName(), "Tower");

  Enter(room);
  EXPECT_EQ(RoomPicture(room), Picture("bells.svg"));
  EXPECT_FALSE(Shown(*room.inputUI)) << "a solved puzzle does not offer its inputs again";
}

// After a reset of the progress the puzzle is as a fresh start shows it: no circle lit, and the
// answer button alone does not solve it with the entry of the game before.
TEST_F(OrderPuzzleTest, AfterTheProgressIsResetTheSolvedEntryIsGone) {
  Ring({1, 2, 3, 4});
  Answer();
  // Lets the animation and the move to the tower finish, so the reset does not fall in the middle
  // of them.
  Advance(0.5);
  Data().ResetData();
  Enter(room);
  EXPECT_EQ(Circles(), "RRRR");
  Sounds();
  // No bell is rung after the reset, so a surviving 1-2-3-4 would be accepted here.
  Answer();
  EXPECT_EQ(Sounds(), PlayedOnce("incorrect"));
  EXPECT_FALSE(Data().IsClearFlag(Flag));
  EXPECT_TRUE(Shown(*room.inputUI));
}

}  // namespace
}  // namespace quindle
