/*
 * Drives dial puzzles with taps on a room scene and checks what is shown, heard and saved. Each
 * test builds a safe room, adds dials to its check button and then enters the room, since the
 * first showing puts the dials at their first value. A tap on a dial steps its index; a tap on the
 * check button compares the dials with the answers and, if they match, saves the flag as Clear,
 * plays the animation and moves the player on. Sounds() hands over what was played since its last
 * call, so a bare call drops earlier sounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/ImageView.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"
#include "puzzles/ColorLogicButton.h"
#include "puzzles/ImageLogicButton.h"
#include "puzzles/LetterLogicButton.h"
#include "puzzles/LogicCheckBaseButton.h"
#include "puzzles/MoveAfterLogicRoomManager.h"
#include "puzzles/MoveLogicButton.h"
#include "puzzles/RoundLogicButton.h"
#include "puzzles/ScaleLogicButton.h"
#include "rooms/RoomSceneFixture.h"

namespace quindle {
namespace {

using testing::RoomSceneFixture;
using namespace testing::items;

constexpr LogicFlags Flag = LogicFlags::LogicFlag030;
constexpr LogicFlags Other = LogicFlags::LogicFlag031;

// A safe with dials and a check button inside its input node; a right answer opens it with a
// one-picture animation and moves the player to the vault.
class DialPuzzleTest : public RoomSceneFixture {
 protected:
  // Returns a safe without dials; the caller adds them and any extra conditions before entering
  // the room. Two safes made with the default flag count as views of one puzzle, which the reset
  // test at the end relies on.
  MoveAfterLogicRoomManager& MakeSafe(const std::string& name, LogicFlags flag = Flag) {
    auto& room = AddRoom<MoveAfterLogicRoomManager>(name);
    room.logicSprite = Picture("safe.svg");
    room.inputUI = &AddNode(room.GetNode(), "Inputs");
    room.destinationRoom = &Vault();
    room.animeParam.AnimeSprites = {Picture("opening.svg")};
    LogicCheckBaseButton& check =
        AddButton<LogicCheckBaseButton>(*room.inputUI, "Check", &LogicCheckBaseButton::OnClicked);
    check.logicFlag = flag;
    room.logicCheckButton = &check;
    return room;
  }
  // A letter dial with three values, added to the safe's check in answer order.
  LetterLogicButton& AddDial(MoveAfterLogicRoomManager& room, int answer) {
    auto& dial = AddButton<LetterLogicButton>(*room.inputUI, "Dial", &LogicBaseButton::OnClicked);
    dial.letterText = &AddNode(dial.GetNode(), "Letter").Add<TextLabel>();
    dial.letters = {"A", "B", "C"};
    // The two lists run in parallel: answers[i] is the index that buttons[i] must stand at.
    // Pushing to both here keeps them in step, and an answer of 2 means the letter C.
    room.logicCheckButton->buttons.push_back(&dial);
    room.logicCheckButton->answers.push_back(answer);
    return dial;
  }
  void TapTimes(const Script& dial, int times) {
    for (int i = 0; i < times; ++i) {
      Tap(dial);
    }
  }
  std::vector<int> Positions(const LogicCheckBaseButton& check) {
    std::vector<int> out;
    for (const auto& dial : check.buttons) {
      out.push_back(dial->CurrentIndex());
    }
    return out;
  }

  // Made again after a restart.
  Room& Vault() {
    // The reference tests false once a restart has taken the old room away, so the next safe gets
    // a new vault instead of a dead one.
    if (!vault_) {
      vault_ = &AddPlainRoom("Vault");
    }
    return *vault_;
  }

 private:
  Ref<Room> vault_;
};

// Each dial kind, made with three values, and how its current value reads on screen.
struct DialKind {
  const char* name;
  // Builds the dial under the given parent and fills the last argument with a reader of its screen
  // value. The reader holds a reference to the dial, so it may be called only while that dial's
  // scene is alive.
  std::function<LogicBaseButton&(DialPuzzleTest&, Node& parent, std::function<std::string()>&)>
      make;
};

std::string Str(const Vec3& v) {
  return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)) + "," +
         std::to_string(static_cast<int>(v.z));
}

TEST_F(DialPuzzleTest, EveryDialKindStepsThroughItsValuesAndWrapsToTheFirst) {
  const std::vector<DialKind> kinds = {
      {"colour",
       [](DialPuzzleTest& t, Node& parent, std::function<std::string()>& read) -> LogicBaseButton& {
         auto& d = t.AddButton<ColorLogicButton>(parent, "Colour", &LogicBaseButton::OnClicked);
         d.colorImage = &t.AddNode(d.GetNode(), "Swatch").Add<ImageView>();
         d.colors = {*Color::FromHex("#FF0000"), *Color::FromHex("#00FF00"),
                     *Color::FromHex("#0000FF")};
         read = [&d] { return d.colorImage->GetColor().ToHex(); };
         return d;
       }},
      {"picture",
       [](DialPuzzleTest& t, Node& parent, std::function<std::string()>& read) -> LogicBaseButton& {
         auto& d = t.AddButton<ImageLogicButton>(parent, "Picture", &LogicBaseButton::OnClicked);
         d.buttonImage = &t.AddNode(d.GetNode(), "Face").Add<ImageView>();
         d.sprites = {t.Picture("p0.svg"), t.Picture("p1.svg"), t.Picture("p2.svg")};
         read = [&d] { return d.buttonImage->GetPicture()->Name(); };
         return d;
       }},
      {"letter",
       [](DialPuzzleTest& t, Node& parent, std::function<std::string()>& read) -> LogicBaseButton& {
         auto& d = t.AddButton<LetterLogicButton>(parent, "Letter", &LogicBaseButton::OnClicked);
         d.letterText = &t.AddNode(d.GetNode(), "Text").Add<TextLabel>();
         d.letters = {"X", "Y", "Z"};
         read = [&d] { return d.letterText->Text(); };
         return d;
       }},
      {"position",
       [](DialPuzzleTest& t, Node& parent, std::function<std::string()>& read) -> LogicBaseButton& {
         auto& d = t.AddButton<MoveLogicButton>(parent, "Move", &LogicBaseButton::OnClicked);
         d.targetTransform = &t.AddNode(parent, "Slider").GetTransform();
         d.movePositions = {{0, 0, 0}, {10, 0, 0}, {20, 5, 0}};
         read = [&d] { return Str(d.targetTransform->LocalPosition()); };
         return d;
       }},
      {"angle",
       [](DialPuzzleTest& t, Node& parent, std::function<std::string()>& read) -> LogicBaseButton& {
         auto& d = t.AddButton<RoundLogicButton>(parent, "Round", &LogicBaseButton::OnClicked);
         d.targetTransform = &t.AddNode(parent, "Hand").GetTransform();
         // The angles do not grow evenly, so a dial that added a fixed turn per tap instead of
         // reading its list would fail at the third value.
         d.degrees = {{0, 0, 0}, {0, 0, 90}, {0, 0, 45}};
         read = [&d] {
           // Rounding matters because the angle is worked out from a rotation: 89.99999 must read
           // as 90, where a cast would give 89.
           return std::to_string(std::lround(d.targetTransform->Rotation().ZDegrees()));
         };
         return d;
       }},
      {"size",
       [](DialPuzzleTest& t, Node& parent, std::function<std::string()>& read) -> LogicBaseButton& {
         auto& d = t.AddButton<ScaleLogicButton>(parent, "Scale", &LogicBaseButton::OnClicked);
         d.targetTransform = &t.AddNode(parent, "Weight").GetTransform();
         d.scales = {{1, 1, 1}, {2, 2, 1}, {3, 3, 1}};
         read = [&d] { return Str(d.targetTransform->LocalScale()); };
         return d;
       }},
  };
  // Row k belongs to kinds[k], so a new kind needs its row at the same place in both lists.
  const std::vector<std::vector<std::string>> expected = {{"#FF0000FF", "#00FF00FF", "#0000FFFF"},
                                                          {"p0.svg", "p1.svg", "p2.svg"},
                                                          {"X", "Y", "Z"},
                                                          {"0,0,0", "10,0,0", "20,5,0"},
                                                          {"0", "90", "45"},
                                                          {"1,1,1", "2,2,1", "3,3,1"}};
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    SCOPED_TRACE(kinds[k].name);
    // The kinds share one room name and one flag. Dials are reset once per flag until the input is
    // reset, so without a fresh game the later kinds would miss the first-showing reset that is
    // checked below.
    StartOver();
    auto& room = MakeSafe("Room01");
    std::function<std::string()> read;
    LogicBaseButton& dial = kinds[k].make(*this, *room.inputUI, read);
    room.logicCheckButton->buttons.push_back(&dial);
    room.logicCheckButton->answers.push_back(0);
    Enter(room);
    EXPECT_EQ(read(), expected[k][0]) << "the first showing puts the dial at its first value";
    Sounds();
    // Three values give the indexes 1 and 2 and then, on the third tap, 0 again.
    for (int tap : {1, 2, 0}) {
      Tap(dial);
      EXPECT_EQ(dial.CurrentIndex(), tap);
      EXPECT_EQ(read(), expected[k][static_cast<std::size_t>(tap)]);
      EXPECT_EQ(Sounds(), PlayedOnce("input"));
    }
  }
}

TEST_F(DialPuzzleTest, ADialWithOneValueStaysButStillSounds) {
  auto& room = MakeSafe("Room01");
  auto& dial = AddDial(room, 0);
  // Replaces the three letters from AddDial before the room is entered. With one value the next
  // index after 0 is 0 again, so a tap changes nothing but is still heard.
  dial.letters = {"A"};
  Enter(room);
  Sounds();
  TapTimes(dial, 2);
  EXPECT_EQ(dial.CurrentIndex(), 0);
  EXPECT_EQ(dial.letterText->Text(), "A");
  const auto once = PlayedOnce("input");
  std::vector<RecordingAudio::Entry> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(Sounds(), twice);
}

TEST_F(DialPuzzleTest, AnAngleDialSetsTheRotationInWorldSpaceWhateverItsParentsTurn) {
  auto& room = MakeSafe("Room01");
  Node& tilted = AddNode(*room.inputUI, "Tilted");
  // The hand hangs under a parent turned by 30 degrees, so a world angle of 90 needs a local angle
  // of 90 - 30 = 60. A dial that wrote the local rotation would give 120 in the world instead.
  tilted.GetTransform().SetRotationEuler({0, 0, 30});
  auto& dial = AddButton<RoundLogicButton>(*room.inputUI, "Round", &LogicBaseButton::OnClicked);
  dial.targetTransform = &AddNode(tilted, "Hand").GetTransform();
  dial.degrees = {{0, 0, 0}, {0, 0, 90}};
  room.logicCheckButton->buttons.push_back(&dial);
  room.logicCheckButton->answers.push_back(0);
  Enter(room);
  Tap(dial);
  EXPECT_NEAR(dial.targetTransform->Rotation().ZDegrees(), 90, 1e-3);
  EXPECT_NEAR(dial.targetTransform->LocalRotation().ZDegrees(), 60, 1e-3);
}

TEST_F(DialPuzzleTest, TheCheckTestsUsedItemsThenClearFlagsThenTheDials) {
  struct Case {
    const char* what;
    ItemStatus key;
    bool otherClear;
    int firstDialTaps;
    bool accepted;
  };
  // The first case meets every condition and each later case breaks exactly one, so a wrong result
  // points at the condition it names. The first dial wants index 1: one tap is right, two taps
  // stop at 2. The second dial wants 0 and is not touched.
  const Case cases[] = {
      {"all met", ItemStatus::Used, true, 1, true},
      {"the key only carried", ItemStatus::Belonging, true, 1, false},
      {"the other puzzle unsolved", ItemStatus::Used, false, 1, false},
      {"a dial wrong", ItemStatus::Used, true, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOver();
    auto& room = MakeSafe("Room01");
    LogicCheckBaseButton& check = *room.logicCheckButton;
    check.needUsedItems = {Key};
    check.needClearLogics = {Other};
    auto& first = AddDial(room, 1);
    AddDial(room, 0);
    check.answers.push_back(2);  // beyond the dials: plays no part
    Data().SaveItemStatus(Key, c.key);
    Data().SaveFlagStatus(Other, c.otherClear ? LogicStatus::Clear : LogicStatus::None);
    Enter(room);
    TapTimes(first, c.firstDialTaps);
    const std::vector<int> positions = Positions(check);
    Sounds();

    Tap(check);
    EXPECT_EQ(Sounds(), PlayedOnce(c.accepted ? "correct" : "incorrect"));
    EXPECT_EQ(Data().IsClearFlag(Flag), c.accepted);
    EXPECT_EQ(Positions(check), positions) << "a check never moves the dials";
    EXPECT_EQ(Shown(*room.inputUI), !c.accepted);
  }
}

TEST_F(DialPuzzleTest, ARightAnswerMovesOnAfterTheAnimationAndSucceedsAgainOnReturn) {
  auto& room = MakeSafe("Room01");
  auto& dial = AddDial(room, 2);
  Enter(room);
  TapTimes(dial, 2);

  // The second pass starts with the flag already Clear and the dial still at 2, so the same tap on
  // the check must play the animation and move the player again.
  for (int solve = 0; solve < 2; ++solve) {
    SCOPED_TRACE(solve);
    Tap(*room.logicCheckButton);
    EXPECT_TRUE(Data().IsClearFlag(Flag));
    EXPECT_FALSE(Shown(*room.inputUI));
    EXPECT_EQ(RoomPicture(room), Picture("opening.svg"));
    Advance(0.5);
    EXPECT_EQ(CurrentRoomName(), "Vault");

    Enter(room);
    EXPECT_EQ(RoomPicture(room), Picture("safe.svg"));
    EXPECT_TRUE(Shown(*room.inputUI));
    EXPECT_EQ(dial.CurrentIndex(), 2) << "walking back keeps the dials";
  }
}

TEST_F(DialPuzzleTest, DialsAreResetOncePerEntryIntoTheGameScreenAndKeptWhileWalking) {
  auto& safe = MakeSafe("Room01");
  auto& dial = AddDial(safe, 0);
  auto& twin = MakeSafe("Room02");  // another view of the same puzzle, sharing its flag
  auto& twinDial = AddDial(twin, 0);
  Enter(safe);
  // The safe's dial goes to 2 and the twin's to 1, different values that show each view keeps its
  // own index even though the flag is shared.
  TapTimes(dial, 2);
  Enter(twin);
  TapTimes(twinDial, 1);
  Enter(Vault());
  Enter(safe);
  EXPECT_EQ(dial.CurrentIndex(), 2);
  EXPECT_EQ(dial.letterText->Text(), "C");

  Data().ResetInput();  // as entering the game screen from the title does
  Enter(safe);
  EXPECT_EQ(dial.CurrentIndex(), 0);
  EXPECT_EQ(dial.letterText->Text(), "A");
  TapTimes(dial, 1);
  // The safe's showing has already used up the reset for this flag, so the twin keeps the 1 from
  // its earlier tap instead of going back to 0.
  Enter(twin);
  EXPECT_EQ(twinDial.CurrentIndex(), 1) << "a shared flag resets only the first view shown";
  Enter(safe);
  EXPECT_EQ(dial.CurrentIndex(), 1);
}

}  // namespace
}  // namespace quindle
