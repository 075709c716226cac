/*
 * Runs one shared scenario over many room kinds to show that hiding a room undoes the
 * subscriptions made when it was shown. Each case supplies a function that builds its room and
 * names the node to tap and the expected sounds, and a second function that checks the lasting
 * change. The test enters, leaves and re-enters the room, taps once, compares the sounds, lets
 * animations finish and then runs the check. Cases are set up so that a tap handled twice would
 * leave a visible trace, such as a second sound or a second item.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ImageView.h"
#include "platform/TextLabel.h"
#include "puzzles/GetAfterSortRoomManager.h"
#include "puzzles/LetterLogicButton.h"
#include "puzzles/LogicCheckBaseButton.h"
#include "puzzles/MoveAfterLogicRoomManager.h"
#include "puzzles/MoveAfterOrderLogicRoomManager.h"
#include "puzzles/MoveAfterSortRoomManager.h"
#include "puzzles/OrderLogicButton.h"
#include "puzzles/SortRoomManager.h"
#include "rooms/AnimeAfterTapRoomManager.h"
#include "rooms/FlagAfterUseRoomManager.h"
#include "rooms/GetAfterFlagRoomManager.h"
#include "rooms/GetAfterUseRoomManager.h"
#include "rooms/GetRoomManager.h"
#include "rooms/MoveAfterAnimeRoomManager.h"
#include "rooms/MoveAfterUseRoomManager.h"
#include "rooms/RoomSceneFixture.h"
#include "rooms/UseAfterGetRoomManager.h"
#include "rooms/UseRoomManager.h"

namespace quindle {
namespace {

using testing::RoomSceneFixture;
using namespace testing::items;

// Shared by the cases as the flag of a use, a solved table, a logic check or an order; each test
// builds a single room, so they do not collide.
constexpr LogicFlags Flag = LogicFlags::LogicFlag020;
// Kept apart from Flag because it records what lies on the plate, while Flag records that the
// whole table is solved.
constexpr LogicFlags Plate = LogicFlags::LogicFlag021;

// The helpers are public because the case functions are plain lambdas outside the class and reach
// the fixture only through a reference.
class RoomKindSubscriptionTest : public RoomSceneFixture {
 public:
  void Pickup(GetParameter& get, Script& room) { DescribeCoinPickUp(room, get, "pick"); }
  // Sets UsedFlag to Flag, so a kind that also watches Flag reacts to the use itself;
  // FlagAfterUseRoomManager below is set up that way.
  void Lock(UseParameter& use, Script& room) {
    DescribeKeyLock(room, use, "unlock");
    use.UsedFlag = Flag;
  }
  // One plate that wants the gem: laying it there solves the table.
  void Table(SortRoomManager& room) {
    // answers and sortParams run in parallel, one entry for each plate. With a single plate, the
    // first correct item solves the table at once.
    room.defaultSprite = Picture("table.svg");
    room.logicFlag = Flag;
    room.answers = {Gem};
    SortParameter p;
    // The plate has its own sound, clink, so a solved table that played it as well would fail the
    // sound comparison.
    p.SortButton = &AddHotSpot(room.GetNode(), "Plate", "clink");
    p.ItemImage = &AddNode(room.GetNode(), "PlateItem").Add<ImageView>();
    p.ItemSprites = {Picture("plate-gem.svg")};
    p.SortLogicFlag = Plate;
    room.sortParams.push_back(p);
  }
  // Counts copies in the item bar instead of asking for the item's status, since a status would
  // look the same after the item was given twice.
  int Count(ItemTypes item) {
    const auto slots = SlotItems();
    return static_cast<int>(std::count(slots.begin(), slots.end(), item));
  }

  // The room visited in between; entering it is what hides the room under test.
  Room& elsewhere = AddPlainRoom("Elsewhere");
};

// The gem laid on the table's one plate solves it, which sounds instead of the plate.
const std::vector<RecordingAudio::Entry> kSolvedTable = RoomSceneFixture::PlayedOnce("correct");

// What a case builds: the room, the node a finger taps, and the sounds one handling plays.
struct Built {
  // These point into the running test's scene, so a Built must not be kept beyond the test that
  // made it.
  Script* room;
  Node* tap;
  std::vector<RecordingAudio::Entry> sounds;
};

// The cases are created before any fixture exists, so they hold functions that receive the running
// fixture and not ready-made rooms.
struct Case {
  // Also becomes the test's name suffix, so it must be unique and contain only letters and digits,
  // as GoogleTest demands of parameter names.
  const char* kind;
  std::function<Built(RoomKindSubscriptionTest&)> build;
  // Checked after the tap and the animations: the change happened, once.
  std::function<void(RoomKindSubscriptionTest&)> changedOnce;
};

// GoogleTest finds this by its name and argument type, and prints the kind in messages instead of
// the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.kind;
}

class EveryRoomKind : public RoomKindSubscriptionTest,
                      public ::testing::WithParamInterface<Case> {};

// Entered, left and entered again, a room handles one tap of its hot spot once: its sound plays
// once and its change is made once, so every kind unsubscribed when it was hidden.
TEST_P(EveryRoomKind, EnteredLeftAndEnteredAgainHandlesOneTapOnce) {
  // Builds everything first, including selected items and cleared flags, so that the room finds
  // its final state at the first showing.
  const Built built = GetParam().build(*this);
  Enter(*built.room);
  // This hiding has to drop the handlers of the first showing; if it did not, the second showing
  // would add another set and the single tap would be handled twice.
  Enter(elsewhere);
  Enter(*built.room);
  // Throws away sounds recorded so far, so the comparison below sees only those of the tap.
  Sounds();
  Tap(*built.tap);
  EXPECT_EQ(Sounds(), built.sounds);
  // Longer than the one-picture animations used here, so a move or a picture change that waits for
  // the end of an animation has happened before the check.
  Advance(3);
  GetParam().changedOnce(*this);
}

using T = RoomKindSubscriptionTest;

INSTANTIATE_TEST_SUITE_P(
    Kinds, EveryRoomKind,
    ::testing::Values(
        Case{"GetRoomManager",
             [](T& t) {
               auto& room = t.AddRoom<GetRoomManager>("Room01");
               t.Pickup(room.getParam, room);
               return Built{&room, &room.getParam.GetButton->GetNode(), T::PlayedOnce("pick")};
             },
             [](T& t) { EXPECT_EQ(t.Count(Coin), 1); }},
        Case{"GetAfterFlagRoomManager",
             [](T& t) {
               auto& room = t.AddRoom<GetAfterFlagRoomManager>("Room01");
               t.Pickup(room.getParam, room);
               // The flag's after picture is the same coin.svg that the pick-up has as its before
               // picture; that match is what makes the room offer the coin.
               room.flagParam = {Flag, t.Picture("dark.svg"), t.Picture("coin.svg"), {}, {}};
               // Cleared before the room is entered, because the flag is read when the room is
               // drawn and the pick-up would otherwise stay hidden.
               t.Data().SaveFlagStatus(Flag, LogicStatus::Clear);
               return Built{&room, &room.getParam.GetButton->GetNode(), T::PlayedOnce("pick")};
             },
             [](T& t) { EXPECT_EQ(t.Count(Coin), 1); }},
        Case{"UseRoomManager",
             [](T& t) {
               auto& room = t.AddRoom<UseRoomManager>("Room01");
               t.Lock(room.useParam, room);
               // Gives the use a countable result: the key can be used up only once, but a second
               // call could hand out a second coin.
               room.useParam.ItemGotAfterUsed = Coin;
               t.GiveSelected(Key);
               return Built{&room, &room.useParam.UseButton->GetNode(), T::PlayedOnce("unlock")};
             },
             [](T& t) {
               EXPECT_EQ(t.Data().getItemStatus(Key), ItemStatus::Used);
               EXPECT_EQ(t.Count(Coin), 1) << "the item the use gives, given once";
             }},
        Case{"FlagAfterUseRoomManager",
             [](T& t) {
               auto& room = t.AddRoom<FlagAfterUseRoomManager>("Room01");
               t.Lock(room.useParam, room);
               room.useParam.ItemGotAfterUsed = Coin;
               // The flag's before picture equals the lock's open picture, and the flag watched is
               // the one the use itself sets, so no separate step is needed to clear it.
               room.flagParam = {Flag, t.Picture("open.svg"), t.Picture("lit.svg"), {}, {}};
               t.GiveSelected(Key);
               return Built{&room, &room.useParam.UseButton->GetNode(), T::PlayedOnce("unlock")};
             },
             [](T& t) { EXPECT_EQ(t.Count(Coin), 1); }},
        Case{"MoveAfterUseRoomManager",
             [](T& t) {
               auto& room = t.AddRoom<MoveAfterUseRoomManager>("Room01");
               t.Lock(room.useParam, room);
               room.useParam.ItemGotAfterUsed = Coin;
               // With a picture to play, the move comes after the animation and not in the tap's
               // frame, so the coin and the new room are checked after the wait.
               room.useParam.AnimeParam.AnimeSprites = {t.Picture("turn.svg")};
               room.destinationRoom = &t.AddPlainRoom("Beyond");
               t.GiveSelected(Key);
               return Built{&room, &room.useParam.UseButton->GetNode(), T::PlayedOnce("unlock")};
             },
             [](T& t) {
               EXPECT_EQ(t.Count(Coin), 1);
               EXPECT_EQ(t.CurrentRoomName(), "Beyond");
             }},
        Case{"GetAfterUseRoomManager",
             [](T& t) {
               auto& room = t.AddRoom<GetAfterUseRoomManager>("Room01");
               t.Lock(room.useParam, room);
               t.Pickup(room.getParam, room);
               // The opened lock's picture is also the pick-up's before picture, so using the key
               // uncovers the coin.
               room.getParam.BeforeSprite = t.Picture("open.svg");
               t.GiveSelected(Key);
               return Built{&room, &room.useParam.UseButton->GetNode(), T::PlayedOnce("unlock")};
             },
             [](T& t) { EXPECT_EQ(t.Data().getItemStatus(Key), ItemStatus::Used); }},
        Case{"UseAfterGetRoomManager",
             [](T& t) {
               auto& room = t.AddRoom<UseAfterGetRoomManager>("Room01");
               t.Pickup(room.getParam, room);
               t.Lock(room.useParam, room);
               // Matches the picture left by the pick-up, so the lock's hot spot is offered only
               // after the coin is taken. No key is given, as the case taps the pick-up alone.
               room.useParam.BeforeSprite = t.Picture("empty.svg");
               return Built{&room, &room.getParam.GetButton->GetNode(), T::PlayedOnce("pick")};
             },
             [](T& t) { EXPECT_EQ(t.Count(Coin), 1); }},
        Case{"AnimeAfterTapRoomManager",
             [](T& t) {
               auto& room = t.AddRoom<AnimeAfterTapRoomManager>("Room01");
               room.defaultSprite = t.Picture("cat.svg");
               room.animeButton = &t.AddHotSpot(room.GetNode(), "Cat", "meow");
               room.animeParam.AnimeSprites = {t.Picture("cat-tail.svg")};
               return Built{&room, &room.animeButton->GetNode(), T::PlayedOnce("meow")};
             },
             [](T& t) { EXPECT_TRUE(t.TakeErrors().empty()); }},
        Case{"MoveAfterAnimeRoomManager",
             [](T& t) {
               auto& room = t.AddRoom<MoveAfterAnimeRoomManager>("Room01");
               room.defaultImage = t.Picture("hatch.svg");
               room.moveButton = &t.AddHotSpot(room.GetNode(), "Hatch", "creak");
               room.destinationRoom = &t.AddPlainRoom("Below");
               room.animeParam.AnimeSprites = {t.Picture("hatch-open.svg")};
               return Built{&room, &room.moveButton->GetNode(), T::PlayedOnce("creak")};
             },
             [](T& t) {
               EXPECT_EQ(t.CurrentRoomName(), "Below");
               // The previous room is recorded at a move, so it tells where the last move started:
               // a repeated move from Below would no longer give Room01.
               EXPECT_EQ(t.Rooms().GetPreviousRoom(), "Room01") << "moved once, from the room";
             }},
        Case{"SortRoomManager",
             [](T& t) {
               auto& room = t.AddRoom<SortRoomManager>("Room01");
               t.Table(room);
               t.GiveSelected(Gem);
               return Built{&room, &room.sortParams[0].SortButton->GetNode(), kSolvedTable};
             },
             [](T& t) {
               // A plate's flag holds the id of the item lying on it, cast to LogicStatus, and not
               // simply a clear state.
               EXPECT_EQ(t.Data().GetFlagStatus(Plate), static_cast<LogicStatus>(Gem));
               // Tapping an occupied plate can return its item to the bar, so a second handling of
               // the same tap would undo the first.
               EXPECT_EQ(t.Count(Gem), 0) << "laid on the plate, not taken back by a second call";
             }},
        Case{"GetAfterSortRoomManager",
             [](T& t) {
               auto& room = t.AddRoom<GetAfterSortRoomManager>("Room01");
               t.Table(room);
               // The pick-up is described so that the room is complete, but only the plate is
               // tapped and the coin plays no part in the check.
               t.Pickup(room.getParam, room);
               t.GiveSelected(Gem);
               return Built{&room, &room.sortParams[0].SortButton->GetNode(), kSolvedTable};
             },
             [](T& t) {
               EXPECT_EQ(t.Data().GetFlagStatus(Plate), static_cast<LogicStatus>(Gem));
               EXPECT_EQ(t.Count(Gem), 0);
             }},
        Case{"MoveAfterSortRoomManager",
             [](T& t) {
               auto& room = t.AddRoom<MoveAfterSortRoomManager>("Room01");
               t.Table(room);
               // Laying the gem solves the table at once, so this single tap must also carry the
               // player on to Beyond.
               room.destinationRoom = &t.AddPlainRoom("Beyond");
               t.GiveSelected(Gem);
               return Built{&room, &room.sortParams[0].SortButton->GetNode(), kSolvedTable};
             },
             [](T& t) {
               EXPECT_EQ(t.CurrentRoomName(), "Beyond");
               EXPECT_EQ(t.Rooms().GetPreviousRoom(), "Room01");
             }},
        Case{"MoveAfterLogicRoomManager",
             [](T& t) {
               auto& room = t.AddRoom<MoveAfterLogicRoomManager>("Room01");
               room.logicSprite = t.Picture("safe.svg");
               // The check button and the dial are placed under this node, so they belong to the
               // inputs the room controls.
               room.inputUI = &t.AddNode(room.GetNode(), "Inputs");
               room.destinationRoom = &t.AddPlainRoom("Vault");
               room.animeParam.AnimeSprites = {t.Picture("opening.svg")};
               auto& check = t.AddButton<LogicCheckBaseButton>(*room.inputUI, "Check",
                                                               &LogicCheckBaseButton::OnClicked);
               check.logicFlag = Flag;
               auto& dial = t.AddButton<LetterLogicButton>(*room.inputUI, "Dial",
                                                           &LogicBaseButton::OnClicked);
               dial.letterText = &t.AddNode(dial.GetNode(), "Letter").Add<TextLabel>();
               dial.letters = {"A", "B"};
               // buttons and answers are matched by position, so each button added needs its
               // answer added in the same order.
               check.buttons.push_back(&dial);
               // The dial is never tapped and starts at its first letter, position 0, so the
               // answer 0 is already right and one tap on Check solves the puzzle.
               check.answers.push_back(0);
               room.logicCheckButton = &check;
               return Built{&room, &check.GetNode(), T::PlayedOnce("correct")};
             },
             [](T& t) {
               EXPECT_EQ(t.CurrentRoomName(), "Vault");
               EXPECT_EQ(t.Rooms().GetPreviousRoom(), "Room01");
             }},
        Case{"MoveAfterOrderLogicRoomManager",
             [](T& t) {
               auto& room = t.AddRoom<MoveAfterOrderLogicRoomManager>("Room01");
               room.logicFlag = Flag;
               room.defaultImage = t.Picture("bells.svg");
               room.inputUI = &t.AddNode(room.GetNode(), "Inputs");
               room.circleImages.push_back(&t.AddNode(*room.inputUI, "Circle").Add<ImageView>());
               auto& bell = t.AddButton<OrderLogicButton>(*room.inputUI, "Bell",
                                                          &OrderLogicButton::OnClicked);
               bell.buttonType = OrderButtonTypes::OrderButton1;
               room.orderButtons.push_back(&bell);
               room.orderAnswerButton = &t.AddHotSpot(*room.inputUI, "Answer");
               // Two positions are wanted but the bell is tapped once, so the order stays
               // unfinished. A doubled tap would fill both with OrderButton1 and be plain to see.
               room.answers = {OrderButtonTypes::OrderButton1, OrderButtonTypes::OrderButton1};
               // Has to be as long as answers, with None marking a position still empty.
               room.inputs = std::vector<OrderButtonTypes>(2, OrderButtonTypes::None);
               room.destinationRoom = &t.AddPlainRoom("Tower");
               return Built{&room, &bell.GetNode(), T::PlayedOnce("input")};
             },
             [](T& t) {
               // The room is looked up by name because the building lambda's reference ended with
               // that call and the two functions share no state.
               auto& room = *t.RoomsNode().Find("Room01")->Get<MoveAfterOrderLogicRoomManager>();
               EXPECT_EQ(room.inputs, (std::vector<OrderButtonTypes>{OrderButtonTypes::OrderButton1,
                                                                     OrderButtonTypes::None}))
                   << "one tap fills one position";
             }}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace quindle
