#include <gtest/gtest.h>

#include <vector>

#include "rooms/RoomSceneFixture.h"
#include "rooms/RoomScriptBase.h"

namespace quindle {
namespace {

using testing::RoomSceneFixture;

// A room that writes only its table, its UpdateScreen and its handlers: one hot spot that
// animates, one left unset in the scene, and another input's event (here a hot spot's own
// Clicked, subscribed as an event).
class TableRoom : public RoomScriptBase {
 public:
  Ref<EventButton> spot;
  Ref<EventButton> unset;
  Ref<EventButton> input;
  AnimeParameter anime;
  int taps = 0;
  int inputs = 0;
  int draws = 0;

  void Tapped(EventButton& /*button*/) {
    ++taps;
    StartAnimation(anime);
  }
  void Input(EventButton& /*button*/) { ++inputs; }
  void UpdateScreen() override { ++draws; }

 protected:
  std::vector<HotSpot> HotSpots() override {
    return {On(spot, &TableRoom::Tapped), On(unset, &TableRoom::Tapped),
            On(input, &EventButton::Clicked, &TableRoom::Input)};
  }
};

class RoomScriptBaseTest : public RoomSceneFixture {};

TEST_F(RoomScriptBaseTest, TheTableIsHeldWhileShownAndTheAnimationHidesItsHotSpotsAndRedraws) {
  TableRoom& room = AddRoom<TableRoom>("Room01");
  room.spot = &AddHotSpot(room.GetNode(), "Spot");
  room.input = &AddHotSpot(room.GetNode(), "Input");
  room.anime.AnimeSprites = {Picture("a.svg")};
  Room& elsewhere = AddPlainRoom("Room02");

  Enter(room);
  Enter(elsewhere);
  Enter(room);
  EXPECT_EQ(room.draws, 2) << "drawn on each showing";

  Tap(*room.input);
  EXPECT_EQ(room.inputs, 1);
  Tap(*room.spot);
  EXPECT_EQ(room.taps, 1) << "one subscription per showing, the unset hot spot skipped";
  EXPECT_FALSE(Shown(*room.spot)) << "a hot spot of the table is hidden while the animation plays";
  EXPECT_TRUE(Shown(*room.input)) << "another input's event leaves its node alone";
  Advance(0.5);
  EXPECT_EQ(room.draws, 3) << "redrawn when the animation ends";
  EXPECT_EQ(engine.Log().Count("OnAnimeStart is not override!"), 0u);
  EXPECT_EQ(engine.Log().Count("OnAnimeEnd is not override!"), 0u);

  Enter(elsewhere);
  EXPECT_FALSE(room.spot->Clicked.HasHandlers());
  EXPECT_FALSE(room.input->Clicked.HasHandlers());
}

}  // namespace
}  // namespace quindle
