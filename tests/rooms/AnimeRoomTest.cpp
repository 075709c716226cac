/*
 * Checks three rooms that play a short picture sequence: one on each showing until a flag is
 * Clear, one on each tap, and one that plays it before moving the player on. The tests step the
 * clock by the time the pictures last and look at the room picture and the controls in between.
 * The plain room Elsewhere gives the player a place to go, so that a room can be left and shown
 * again.
 */
#include <gtest/gtest.h>

#include "rooms/AnimeAfterTapRoomManager.h"
#include "rooms/AnimeRoomManager.h"
#include "rooms/MoveAfterAnimeRoomManager.h"
#include "rooms/RoomSceneFixture.h"

namespace quindle {
namespace {

using testing::RoomSceneFixture;

class AnimeRoomTest : public RoomSceneFixture {
 protected:
  // Two pictures at half a second each make the sequence last one second, which is what the
  // Advance calls count on.
  void TwoFrames(AnimeParameter& anime) {
    anime.AnimeSprites = {Picture("f1.svg"), Picture("f2.svg")};
  }
  Room& elsewhere = AddPlainRoom("Elsewhere");
};

TEST_F(AnimeRoomTest, AnAnimeRoomPlaysOnEveryShowingUntilItsEndFlagIsClear) {
  AnimeRoomManager& room = AddRoom<AnimeRoomManager>("Room01");
  room.defaultSprite = Picture("still.svg");
  room.inputUI = &AddNode(room.GetNode(), "Inputs");
  room.endFlag = LogicFlags::LogicFlag020;
  TwoFrames(room.animeParam);

  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    Enter(room);
    EXPECT_EQ(RoomPicture(room), Picture("f1.svg"));
    EXPECT_FALSE(Shown(room.inputUI.Get()));
    Advance(0.5);
    EXPECT_EQ(RoomPicture(room), Picture("f2.svg"));
    EXPECT_FALSE(Shown(room.inputUI.Get()));
    Advance(0.5);
    EXPECT_EQ(RoomPicture(room), Picture("still.svg"));
    EXPECT_TRUE(Shown(room.inputUI.Get()));
    Enter(elsewhere);
  }

  // The loop left the player Elsewhere, so the next Enter is a new showing, which finds the flag
  // Clear and skips the animation.
  Data().SaveFlagStatus(room.endFlag, LogicStatus::Clear);
  Enter(room);
  EXPECT_EQ(RoomPicture(room), Picture("still.svg"));
  EXPECT_TRUE(Shown(room.inputUI.Get()));
  Advance(1);
  EXPECT_EQ(RoomPicture(room), Picture("still.svg"));
}

TEST_F(AnimeRoomTest, ATapAnimeRoomPlaysOnEveryTapAndReturnsToItsDefaultPicture) {
  auto& room = AddRoom<AnimeAfterTapRoomManager>("Room01");
  room.defaultSprite = Picture("still.svg");
  room.animeButton = &AddHotSpot(room.GetNode(), "Bell", "ring");
  room.inputUI = &AddNode(room.GetNode(), "Inputs");
  TwoFrames(room.animeParam);
  Enter(room);
  EXPECT_EQ(RoomPicture(room), Picture("still.svg"));
  Sounds();

  for (int tap = 0; tap < 2; ++tap) {
    SCOPED_TRACE(tap);
    Tap(*room.animeButton);
    EXPECT_EQ(Sounds(), PlayedOnce("ring"));
    EXPECT_EQ(RoomPicture(room), Picture("f1.svg"));
    EXPECT_FALSE(Shown(room.inputUI.Get()));
    // The bell stands outside the Inputs node, so hiding the inputs during the animation leaves it
    // shown.
    EXPECT_TRUE(Shown(*room.animeButton));
    Advance(1);
    EXPECT_EQ(RoomPicture(room), Picture("still.svg"));
    EXPECT_TRUE(Shown(room.inputUI.Get()));
  }
}

TEST_F(AnimeRoomTest, AMoveAfterAnimeRoomAnimatesThenMovesAndOffersTheMoveAgainOnReturn) {
  auto& room = AddRoom<MoveAfterAnimeRoomManager>("Room01");
  room.defaultImage = Picture("door.svg");
  room.moveButton = &AddHotSpot(room.GetNode(), "Door", "creak");
  room.destinationRoom = &elsewhere;
  TwoFrames(room.animeParam);
  room.animeParam.HideUIDuringAnime = true;

  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    Enter(room);
    EXPECT_EQ(RoomPicture(room), Picture("door.svg"));
    EXPECT_TRUE(Shown(*room.moveButton));
    Sounds();
    Tap(*room.moveButton);
    EXPECT_EQ(Sounds(), PlayedOnce("creak"));
    EXPECT_FALSE(Shown(*room.moveButton));
    EXPECT_FALSE(UIShown());
    // After the first picture the player is still here; the move comes only once both have played.
    Advance(0.5);
    EXPECT_EQ(CurrentRoomName(), "Room01");
    Advance(0.5);
    EXPECT_EQ(CurrentRoomName(), "Elsewhere");
    EXPECT_TRUE(UIShown()) << "the UI layer is back before the move";
    EXPECT_EQ(RoomPicture(room), Picture("f2.svg")) << "the room is left without a redraw";
  }
}

}  // namespace
}  // namespace quindle
