/*
 * Plays two rooms through their scene nodes: a book whose page picture moves on with each tap, and
 * a desk that takes the crystal ball and then shows its visions. The tests enter a room, tap nodes
 * by path, move time on with Advance and compare pictures, shown nodes and sounds. Sounds() hands
 * over what was recorded since its last call, so a bare call drops the noise of entering before a
 * tap is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/StageCatalogue.h"
#include "stage/StageRoomsFixture.h"
#include "stage/Tamsel_03_02_01_01_02_Manager.h"

namespace quindle {
namespace {

using testing::Names;
using testing::StageRoomsFixture;

constexpr const char* kDesk = "Room03_02_01_01";
constexpr const char* kBook = "Room03_02_01_01_02";

class DenRoomsTest : public StageRoomsFixture {};

TEST_F(DenRoomsTest, TheBookTurnsItsThreePagesRoundAndOpensOnTheFirstOnReturn) {
  Visit(kBook);
  EXPECT_EQ(PictureOf(kBook), "page0.svg");
  Sounds();
  // The third tap wraps round to page0; the fourth leaves page1 up, so the page0 expected after
  // the return proves a reset.
  for (const char* page : {"page1.svg", "page2.svg", "page0.svg", "page1.svg"}) {
    SCOPED_TRACE(page);
    Tap(At("Room03_02_01_01_02/Page"));
    EXPECT_EQ(Sounds(), PlayedOnce("paper"));
    EXPECT_EQ(PictureOf(kBook), page);
  }
  LeaveAndReturn(kBook);
  EXPECT_EQ(PictureOf(kBook), "page0.svg");
}

TEST_F(DenRoomsTest, ABookWithoutPagesIsAnErrorInTheLogNotACrash) {
  Script<Tamsel_03_02_01_01_02_Manager>(kBook).pages.clear();
  Visit(kBook);
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(CurrentRoomName(), kBook);
}

TEST_F(DenRoomsTest, TheBallIsPlacedOnTheDeskThenEachTapPlaysItsVisionAndRedraws) {
  Visit(kDesk);
  EXPECT_EQ(PictureOf(kDesk), "desk.svg");
  EXPECT_EQ(ShownOf(kDesk, {"Desk", "BallArea"}), Names{"Desk"});

  GiveSelected(stage::CrystalBall);
  Sounds();
  Tap(At("Room03_02_01_01/Desk"));
  EXPECT_EQ(Sounds(), PlayedOnce("place"));
  EXPECT_EQ(Data().getItemStatus(stage::CrystalBall), ItemStatus::Used);
  EXPECT_EQ(PictureOf(kDesk), "desk-place.svg");
  EXPECT_EQ(ShownOf(kDesk, {"Desk", "BallArea"}), Names{});
  Advance(0.5);
  EXPECT_EQ(PictureOf(kDesk), "desk-ball.svg");
  EXPECT_EQ(ShownOf(kDesk, {"Desk", "BallArea"}), Names{"BallArea"});

  Tap(At("Room03_02_01_01/BallArea/Ball"));
  EXPECT_EQ(Sounds(), PlayedOnce("chime"));
  EXPECT_EQ(PictureOf(kDesk), "vision1.svg");
  EXPECT_TRUE(Shown(At("Room03_02_01_01/BallArea/Ball"))) << "the ball is never hidden";
  Advance(0.5);
  EXPECT_EQ(PictureOf(kDesk), "vision2.svg");
  Advance(0.5);
  EXPECT_EQ(PictureOf(kDesk), "desk-ball.svg");
  EXPECT_EQ(ShownOf(kDesk, {"Desk", "BallArea"}), Names{"BallArea"});
}

}  // namespace
}  // namespace quindle
