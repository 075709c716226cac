#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/DoorRoomsFixture.h"
#include "stage/StageCatalogue.h"

namespace quindle {
namespace {

using testing::DoorRoomsFixture;
using testing::Progress;
using testing::Used;
using namespace testing::doors;

class DoorSubscriptionTest : public DoorRoomsFixture {};

// Every door's open button reaches its room once however often the room was shown: entered,
// left and entered again, one tap plays the click sound once and opens the door once.
TEST_F(DoorSubscriptionTest, ADoorShownAgainHandlesATapOnce) {
  struct Case {
    const char* room;
    Progress unlock;
    const char* openButton;
    const char* sound;
    // The lead-on doors start one opening; the in-place doors none and show this picture.
    const char* openPicture;
  };
  const Case cases[] = {
      {"Room02_01_01_02", {{{ItemTypes::Item003, Used}}, {}}, "Inputs/Door", "creak", nullptr},
      {"Room03_01_01", {{}, {DenDoorFlag}}, "Inputs/Door", "squeak", nullptr},
      {"Room03_02", {}, "Door", "thud", nullptr},
      {"Room03_03", {{}, {KitchenDoorUsed}}, "Inputs/Door", "clack", nullptr},
      {"Room03_04_01_01", {{{stage::CrystalBall, Used}}, {}}, "Door", "grind", nullptr},
      {"Room03_01_02", {}, "Door", "knock", "closet-dusty.svg"},
      {"Room03_03_01_01_02",
       {{{stage::CupboardKey, Used}}, {}},
       "Door",
       "latch",
       "cupboard-full.svg"},
      {"Room05_03_01", {}, "Door", "pop", "chest-open.svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    NewGame();
    Apply(c.unlock);
    Visit(c.room);
    Visit("Hall");
    Visit(c.room);
    Sounds();

    TapAt(std::string(c.room) + "/" + c.openButton);
    EXPECT_EQ(Sounds(), PlayedOnce(c.sound));
    if (c.openPicture == nullptr) {
      EXPECT_EQ(Animations(c.room), 1u);
    } else {
      EXPECT_EQ(Animations(c.room), 0u);
      EXPECT_EQ(PictureOf(c.room), c.openPicture);
    }
    Advance(2);
    EXPECT_EQ(Sounds(), std::vector<RecordingAudio::Entry>{});
  }
}

}  // namespace
}  // namespace quindle
