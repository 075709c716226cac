/*
 * Drives the stage's item close-up through the item bar and checks what a tap in it does to the
 * bar, the saved record, the pictures, the sounds and the rest of the UI. A test gives items,
 * zooms one by selecting its slot twice, may select another item to use on it, then taps a spot.
 * Table tests share one fixture object, so they call NextCase between rows to reset the record and
 * build the scene anew. Sounds() hands over what was heard since its last call, which is why tests
 * call it once before the tap they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "navigation/HintButton.h"
#include "platform/ImageView.h"
#include "rooms/RoomSceneFixture.h"
#include "stage/HintList.h"
#include "stage/StageCatalogue.h"
#include "stage/TamselItemDialog.h"

namespace quindle {
namespace {

using testing::RoomSceneFixture;
using testing::items::Slots;
using Heard = std::vector<RecordingAudio::Entry>;
using Names = std::vector<std::string>;
// Marks an empty slot in an expected bar and, in the tables, a step for which no further item is
// selected.
constexpr ItemTypes None = ItemTypes::None;
using namespace stage;

// The stage's close-up as the content writes it.
const char* const kDialogScene = "inventory/item-dialog.yaml";

// How the close-up plays a sound: its own click sound stopped, then the sound played.
Heard DialogPlays(const std::string& name) {
  // The order is part of the expectation: a sound played before the click sound was stopped would
  // not match.
  return {{"stopped", "item"}, {"played", name}};
}

class TamselItemDialogTest : public RoomSceneFixture {
 protected:
  TamselItemDialogTest() { PlaceDialog(); }

  // A fresh record and scene for the next case of a table.
  void NextCase() {
    // Emptied first: the rebuilt bar knows pictures for the low item ids only, until the
    // close-up is placed again.
    Data().ResetData();
    StartOver();
    // The old close-up went with the old scene, so this has to follow StartOver; it also points
    // dialog at the new one.
    PlaceDialog();
  }

  // Opens the close-up on a carried item as the bar does: a second tap on the selected slot.
  void Zoom(ItemTypes item) {
    Select(item);
    Select(item);
  }
  // Slots fill from the left, so with an empty bar the order of the list is the order of the
  // slots.
  void GiveAll(const Slots& items) {
    for (ItemTypes item : items) {
      Give(item);
    }
  }

  // The name must be that of a node under the close-up, as the result is dereferenced at once. The
  // close button and the failed-mix cue are reached this way too.
  Node& Spot(const std::string& name) { return *dialog->GetNode().FindChild(name); }
  // Filters by the end of the name, so the close button and the failed-mix cue are left out, and
  // looks at direct children only. ActiveSelf is the spot's own switch and does not tell whether
  // the close-up is open.
  Names ShownSpots() {
    Names shown;
    for (const Node* child : dialog->GetNode().Children()) {
      if (child->Name().ends_with("Spot") && child->ActiveSelf()) {
        shown.push_back(child->Name());
      }
    }
    return shown;
  }
  PictureHandle CloseUp() { return dialog->itemImage->GetPicture(); }
  // Picture files count from one and item ids from zero: id 4 has the picture item5.svg.
  PictureHandle ItemPicture(ItemTypes item) {
    return Picture("item" + std::to_string(static_cast<int>(item) + 1) + ".svg");
  }
  ItemStatus Status(ItemTypes item) { return Data().getItemStatus(item); }
  // The number of the hint row the list gives now.
  long HintNumber() {
    // Choose returns a reference into the array that Rows shows, so the distance from its start is
    // the row's index; adding one makes the first hint number 1.
    const auto rows = HintList::Rows();
    return std::distance(rows.data(), &HintList::Choose(Data())) + 1;
  }

  // Points into the current scene and is set again by PlaceDialog, so neither it nor a spot found
  // through it may be kept across NextCase.
  TamselItemDialog* dialog = nullptr;

 private:
  void PlaceDialog() {
    // Pads the bar's picture list up to and including the id of LeverMoved and keeps the pictures
    // already there. With 10 present, the first one added has index 10 and is item11.svg.
    std::vector<PictureHandle>& pictures = Items().itemImages;
    while (pictures.size() <= static_cast<std::size_t>(LeverMoved)) {
      pictures.push_back(ItemPicture(static_cast<ItemTypes>(pictures.size())));
    }
    Node& node = AddAuthoredRooms(kDialogScene,
                                  {"capsule1.svg", "capsule2.svg", "match1.svg", "match2.svg",
                                   "match3.svg", "puff1.svg", "puff2.svg"},
                                  {"item"});
    Game().itemDialog = &node;
    dialog = node.Get<TamselItemDialog>();
    // The open close-up makes the hint button unusable along with the arrows.
    Rooms().hintButton =
        &AddButton<HintButton>(Game().uiScreen.Get(), "HintButton", &HintButton::OnClicked);
  }
};

// Each row follows the sequence that one tap starts: the bar and the record change at the tap, the
// pictures run with the UI hidden, then the UI returns with the new item's picture. The capsule
// takes 2 x 0.5 = 1 s and sounds at the tap; the match takes 3 x 0.25 = 0.75 s and sounds after
// its last picture.
TEST_F(TamselItemDialogTest, TheCapsuleAndTheMatchChangeInTheBarAtOnceThenPlayTheirPictures) {
  struct Case {
    ItemTypes item;
    std::string spot;
    ItemTypes result;
    Heard atTap;
    Names pictures;
    double secondsPerPicture;
    Heard atEnd;
  };
  const std::vector<Case> cases = {
      {Capsule,
       "CapsuleSpot",
       CupboardKey,
       DialogPlays("switch"),
       {"capsule1.svg", "capsule2.svg"},
       0.5,
       {}},
      {Match,
       "MatchSpot",
       LitMatch,
       {},
       {"match1.svg", "match2.svg", "match3.svg"},
       0.25,
       DialogPlays("fire")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spot);
    // The constructor has already prepared the scene for the first row.
    if (&c != &cases.front()) {
      NextCase();
    }
    // The broom takes slot 0, so the item sits in slot 1 and its result has to appear there, not
    // at the start of the bar.
    GiveAll({Broom, c.item});
    Zoom(c.item);
    EXPECT_EQ(ShownSpots(), Names{c.spot});
    Sounds();

    Tap(Spot(c.spot));
    EXPECT_EQ(Sounds(), c.atTap);
    EXPECT_EQ(SlotItems(), (Slots{Broom, c.result, None, None, None, None}));
    EXPECT_EQ(Data().GetBelongingItem(1), c.result) << "saved before the pictures run";
    EXPECT_EQ(Status(c.item), ItemStatus::Used);
    EXPECT_EQ(Status(c.result), ItemStatus::Belonging);
    EXPECT_EQ(ShownSpots(), Names{}) << "no second tap while the pictures run";
    // The first picture is checked before any time passes. Each Advance uses up the current
    // picture's time, so the sequence has just finished when the loop ends.
    for (const std::string& picture : c.pictures) {
      EXPECT_EQ(CloseUp(), Picture(picture));
      EXPECT_FALSE(UIShown()) << "although the animation does not ask for it";
      EXPECT_EQ(Sounds(), Heard{});
      Advance(c.secondsPerPicture);
    }
    EXPECT_EQ(Sounds(), c.atEnd);
    EXPECT_TRUE(UIShown());
    EXPECT_EQ(dialog->ItemType, c.result);
    EXPECT_EQ(CloseUp(), ItemPicture(c.result));
    EXPECT_EQ(ShownSpots(), Names{});
  }
}

TEST_F(TamselItemDialogTest, ClosingTheCloseUpMidwayShowsTheUIAgainAndTheNextOpeningTheNewItem) {
  struct Case {
    ItemTypes item;
    std::string spot;
    ItemTypes result;
    double secondsPerPicture;
  };
  const std::vector<Case> cases = {{Capsule, "CapsuleSpot", CupboardKey, 0.5},
                                   {Match, "MatchSpot", LitMatch, 0.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spot);
    if (&c != &cases.front()) {
      NextCase();
    }
    Give(c.item);
    Zoom(c.item);
    Tap(Spot(c.spot));
    // One picture's time is not the whole run: the capsule is stopped at 0.5 of 1 s and the match
    // at 0.25 of 0.75 s, so the UI is still hidden when the close-up is closed.
    Advance(c.secondsPerPicture);
    ASSERT_FALSE(UIShown());
    Sounds();

    Tap(Spot("CloseButton"));
    EXPECT_FALSE(Shown(*dialog));
    EXPECT_TRUE(UIShown());
    // Longer than the 0.5 s that either sequence had left, so a step that survived the closing
    // would have run by now.
    Advance(2);
    EXPECT_TRUE(UIShown());
    EXPECT_EQ(Sounds(), Heard{}) << "the sequence's remaining steps never run";
    // The change was saved at the tap, so cutting the pictures short does not lose the new item.
    EXPECT_EQ(Data().GetBelongingItem(0), c.result);
    EXPECT_EQ(Status(c.item), ItemStatus::Used);

    // Through the bar, which the player can reach again.
    Tap(*Items().itemButtons[0]);
    Tap(*Items().itemButtons[0]);
    EXPECT_TRUE(Shown(*dialog));
    EXPECT_EQ(dialog->ItemType, c.result);
    EXPECT_EQ(CloseUp(), ItemPicture(c.result));
    EXPECT_EQ(ShownSpots(), Names{});
    EXPECT_TRUE(UIShown());
  }
}

TEST_F(TamselItemDialogTest, TheLitMatchSetsTheFeatherAlightAndTheUnlitMatchDoesNothing) {
  GiveAll({LitMatch, Broom, Feather, Match});
  Zoom(Feather);
  EXPECT_EQ(ShownSpots(), Names{"WingSpot"});
  Sounds();
  // An equal count later shows that a refused use writes nothing at all; comparing the bar alone
  // would miss a rewrite of the same values.
  const int writes = Writes();
  // For None no further slot is tapped, so the spot is tried with whatever selection Zoom left
  // behind.
  for (ItemTypes refused : {None, Match}) {
    if (refused != None) {
      Select(refused);
    }
    Tap(Spot("WingSpot"));
    EXPECT_EQ(Sounds(), Heard{});
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(SlotItems(), (Slots{LitMatch, Broom, Feather, Match, None, None}));
    EXPECT_EQ(dialog->ItemType, Feather);
  }

  Select(LitMatch);
  Tap(Spot("WingSpot"));
  EXPECT_EQ(Sounds(), DialogPlays("fire"));
  // The lit match frees slot 0 and the feather slot 2. The result goes to slot 0, and the broom
  // and the unlit match keep their places.
  EXPECT_EQ(SlotItems(), (Slots{BurningFeather, Broom, None, Match, None, None}))
      << "the first free slot, one of the two just freed";
  EXPECT_EQ(Status(Feather), ItemStatus::Used);
  EXPECT_EQ(Status(LitMatch), ItemStatus::Used);
  EXPECT_EQ(Status(BurningFeather), ItemStatus::Belonging);
  EXPECT_EQ(dialog->ItemType, BurningFeather);
  EXPECT_EQ(CloseUp(), ItemPicture(BurningFeather));
  EXPECT_EQ(ShownSpots(), Names{});
}

// The table pairs the three stages with the three candies. Blue, red and yellow, in that order,
// carry the mix on to the potion; any other pair ends at the plain flask.
TEST_F(TamselItemDialogTest, EachFlaskStageTakesItsCandyAndAWrongCandyEmptiesTheFlask) {
  struct Case {
    ItemTypes flask;
    std::string spot;
    ItemTypes candy;
    ItemTypes after;
    std::string sound;
    Names spotsAfter;
  };
  const std::vector<Case> cases = {
      {FlaskWithLiquid, "Frasco1Spot", BlueCandy, FlaskAfterBlue, "water", {"Frasco2Spot"}},
      {FlaskWithLiquid, "Frasco1Spot", RedCandy, Flask, "incorrect", {}},
      {FlaskWithLiquid, "Frasco1Spot", YellowCandy, Flask, "incorrect", {}},
      {FlaskAfterBlue, "Frasco2Spot", RedCandy, FlaskAfterRed, "water", {"Frasco3Spot"}},
      {FlaskAfterBlue, "Frasco2Spot", BlueCandy, Flask, "incorrect", {}},
      {FlaskAfterBlue, "Frasco2Spot", YellowCandy, Flask, "incorrect", {}},
      {FlaskAfterRed, "Frasco3Spot", YellowCandy, Potion, "water", {}},
      {FlaskAfterRed, "Frasco3Spot", BlueCandy, Flask, "incorrect", {}},
      {FlaskAfterRed, "Frasco3Spot", RedCandy, Flask, "incorrect", {}},
  };
  const std::vector<ItemTypes> stages = {FlaskWithLiquid, FlaskAfterBlue, FlaskAfterRed};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spot + " with item id " + std::to_string(static_cast<int>(c.candy)));
    if (&c != &cases.front()) {
      NextCase();
    }
    // The earlier stages were used up on the way here.
    for (ItemTypes earlier : stages) {
      // Stops at the row's own stage: for FlaskAfterRed the two stages before it are saved as
      // used, for FlaskWithLiquid none. A wrong candy then has real Used entries to clear.
      if (earlier == c.flask) {
        break;
      }
      Data().SaveItemStatus(earlier, ItemStatus::Used);
    }
    GiveAll({c.flask, BlueCandy, RedCandy, YellowCandy});
    Zoom(c.flask);
    EXPECT_EQ(ShownSpots(), Names{c.spot});
    Select(c.candy);
    Sounds();

    Tap(Spot(c.spot));
    EXPECT_EQ(Sounds(), DialogPlays(c.sound));
    // The new flask is expected in slot 0 and the used candy's slot empty. FlaskAfterBlue with
    // RedCandy gives FlaskAfterRed, BlueCandy, None, YellowCandy, None, None.
    Slots bar = {c.after, BlueCandy, RedCandy, YellowCandy, None, None};
    std::replace(bar.begin(), bar.end(), c.candy, None);
    EXPECT_EQ(SlotItems(), bar);
    EXPECT_EQ(Data().GetBelongingItem(0), c.after);
    EXPECT_EQ(dialog->ItemType, c.after);
    EXPECT_EQ(CloseUp(), ItemPicture(c.after));
    EXPECT_EQ(ShownSpots(), c.spotsAfter);
    EXPECT_EQ(Status(c.candy), ItemStatus::None) << "the candy can be taken again";
    EXPECT_EQ(Status(c.after), ItemStatus::Belonging);
    // A wrong candy sets all three stages back to None, not just the current one, so that the mix
    // can be made again from the liquid. A right candy leaves the stage it was put in as used.
    if (c.after == Flask) {
      for (ItemTypes stageOfFlask : stages) {
        EXPECT_EQ(Status(stageOfFlask), ItemStatus::None)
            << "item id " << static_cast<int>(stageOfFlask);
      }
    } else {
      EXPECT_EQ(Status(c.flask), ItemStatus::Used);
    }
  }
}

// The record after a wrong candy equals a fresh flask, so only the close-up can show that the mix
// failed: a moment's cue over the flask, gone by itself and gone when the close-up is closed.
TEST_F(TamselItemDialogTest, AWrongCandyShowsTheFailedMixForAMomentAndARightOneDoesNot) {
  // Looks the cue up at each call, because NextCase replaces the scene and a stored reference
  // would still point into the old one.
  const auto cue = [this]() -> Node& { return Spot("FailedMixCue"); };
  GiveAll({FlaskWithLiquid, BlueCandy, YellowCandy});
  Zoom(FlaskWithLiquid);
  Select(BlueCandy);
  Tap(Spot("Frasco1Spot"));
  ASSERT_EQ(dialog->ItemType, FlaskAfterBlue);
  EXPECT_FALSE(cue().ActiveSelf()) << "a right candy";

  // The flask is now at its second stage, which takes red, so yellow spoils it.
  Select(YellowCandy);
  Tap(Spot("Frasco2Spot"));
  ASSERT_EQ(dialog->ItemType, Flask);
  // Two pictures of 0.5 s each, so the cue has to be gone after 1 s.
  for (const char* picture : {"puff1.svg", "puff2.svg"}) {
    EXPECT_TRUE(Shown(cue()));
    EXPECT_EQ(cue().Get<ImageView>()->GetPicture(), Picture(picture));
    Advance(0.5);
  }
  EXPECT_FALSE(cue().ActiveSelf()) << "gone by itself";

  // Closed while it shows: gone, and not there on the next opening.
  NextCase();
  GiveAll({FlaskWithLiquid, RedCandy});
  Zoom(FlaskWithLiquid);
  Select(RedCandy);
  Tap(Spot("Frasco1Spot"));
  EXPECT_TRUE(Shown(cue()));
  Tap(Spot("CloseButton"));
  // Twice the cue's full run, so a leftover step of its sequence would have acted before the
  // check.
  Advance(2);
  EXPECT_FALSE(cue().ActiveSelf());
  Zoom(Flask);
  EXPECT_TRUE(Shown(*dialog));
  EXPECT_FALSE(Shown(cue()));
}

TEST_F(TamselItemDialogTest, AFlaskWithNoOrAnotherItemSelectedChangesNothingAndIsSilent) {
  const std::vector<std::pair<ItemTypes, std::string>> stages = {{FlaskWithLiquid, "Frasco1Spot"},
                                                                 {FlaskAfterBlue, "Frasco2Spot"},
                                                                 {FlaskAfterRed, "Frasco3Spot"}};
  for (const auto& [flask, spot] : stages) {
    SCOPED_TRACE(spot);
    // The flask differs in each row, so comparing it is enough to recognise the first one.
    if (flask != stages.front().first) {
      NextCase();
    }
    GiveAll({flask, Broom});
    Zoom(flask);
    Sounds();
    const int writes = Writes();
    for (ItemTypes selected : {None, Broom}) {
      if (selected != None) {
        Select(selected);
      }
      Tap(Spot(spot));
      EXPECT_EQ(Sounds(), Heard{});
      EXPECT_EQ(Writes(), writes);
      EXPECT_EQ(SlotItems(), (Slots{flask, Broom, None, None, None, None}));
      EXPECT_EQ(dialog->ItemType, flask);
      EXPECT_EQ(CloseUp(), ItemPicture(flask));
      EXPECT_EQ(ShownSpots(), Names{spot});
    }
  }
}

// Hint 40 asks for the liquid, and hints 41 to 43 for the blue, red and yellow candy. The mix is
// spoiled at each stage in turn. The number is worked out from the record, so going back to 40 and
// then 41 depends on the wrong candy clearing the stages' statuses.
TEST_F(TamselItemDialogTest, AfterAWrongCandyTheHintsAskForTheLiquidThenForTheBlueCandy) {
  const std::vector<ItemTypes> stages = {FlaskWithLiquid, FlaskAfterBlue, FlaskAfterRed};
  const std::vector<ItemTypes> candies = {BlueCandy, RedCandy, YellowCandy};
  const Names spots = {"Frasco1Spot", "Frasco2Spot", "Frasco3Spot"};
  // The flask's use on the pot, as the basement's pot gives it.
  const auto takeLiquid = [this] {
    // Removing first frees the flask's slot, so the filled flask can take it.
    Items().RemoveItem(Flask);
    Items().AddItem(FlaskWithLiquid);
  };
  // The index counts from zero and must name the stage the flask in the bar has reached, since
  // Zoom needs that item in a slot.
  const auto putIn = [&](std::size_t stageIndex, ItemTypes candy) {
    Give(candy);
    Zoom(stages[stageIndex]);
    Select(candy);
    Tap(Spot(spots[stageIndex]));
  };
  for (std::size_t wrongAt = 0; wrongAt < stages.size(); ++wrongAt) {
    SCOPED_TRACE("a wrong candy at stage " + std::to_string(wrongAt + 1));
    if (wrongAt != 0) {
      NextCase();
    }
    // Every step before the liquid done.
    const auto rows = HintList::Rows();
    // Meets rows 1 to 39 straight in the record, which leaves the bar's slots empty for the flask.
    for (const HintRow& row : rows.first(39)) {
      const HintTest& test = *row.done;
      if (test.kind == HintTest::Kind::ClearFlag) {
        Data().SaveFlagStatus(test.flag, LogicStatus::Clear);
      } else if (test.kind == HintTest::Kind::UsedItem || Status(test.item) == ItemStatus::None) {
        // Used is written whatever the status was, but Belonging only over None: an item that an
        // earlier row marked as used must not turn back into a carried one.
        Data().SaveItemStatus(test.item, test.kind == HintTest::Kind::UsedItem
                                             ? ItemStatus::Used
                                             : ItemStatus::Belonging);
      }
    }
    Give(Flask);
    ASSERT_EQ(HintNumber(), 40);
    takeLiquid();
    for (std::size_t stageIndex = 0; stageIndex < wrongAt; ++stageIndex) {
      putIn(stageIndex, candies[stageIndex]);
    }
    // With wrongAt 2 the blue and red candies have gone in right, so hint 43 is due.
    ASSERT_EQ(HintNumber(), static_cast<long>(41 + wrongAt));
    // Taking the next candy in the circle gives a wrong one at every stage: red at the first,
    // yellow at the second, blue at the third.
    putIn(wrongAt, candies[(wrongAt + 1) % candies.size()]);
    ASSERT_EQ(SlotItems(), (Slots{Flask, None, None, None, None, None}));

    EXPECT_EQ(HintNumber(), 40) << "the liquid is asked for again";
    takeLiquid();
    EXPECT_EQ(HintNumber(), 41) << "then the blue candy, from the start";
  }
}

TEST_F(TamselItemDialogTest, TheLeverAlternatesItsPictureWithTheClickSoundAndLeavesTheBar) {
  Give(Lever);
  Zoom(Lever);
  EXPECT_EQ(ShownSpots(), Names{"LeverSpot"});
  Sounds();
  const int writes = Writes();
  // The first tap shows LeverMoved and the second brings Lever back; the spot stays for both.
  for (ItemTypes shown : {LeverMoved, Lever}) {
    Tap(Spot("LeverSpot"));
    EXPECT_EQ(Sounds(), PlayedOnce("item"));
    EXPECT_EQ(dialog->ItemType, shown);
    EXPECT_EQ(CloseUp(), ItemPicture(shown));
    EXPECT_EQ(ShownSpots(), Names{"LeverSpot"});
  }
  // The moved lever exists in the close-up alone: the slot still holds Lever, nothing is written
  // and LeverMoved gets no status.
  EXPECT_EQ(SlotItems(), (Slots{Lever, None, None, None, None, None}));
  EXPECT_EQ(Writes(), writes);
  EXPECT_EQ(Status(LeverMoved), ItemStatus::None);
}

TEST_F(TamselItemDialogTest, ACombinationAskedForWithAnotherZoomedItemDoesNothing) {
  using Operation = void (TamselItemDialog::*)();
  // Each operation is paired with the item it takes on its proper target, so a wrong selection
  // cannot be what makes it refuse. None marks the two that use no second item.
  const std::vector<std::pair<Operation, ItemTypes>> operations = {
      {&TamselItemDialog::OpenCapsule, None},      {&TamselItemDialog::FireMatch, None},
      {&TamselItemDialog::FireWing, LitMatch},     {&TamselItemDialog::EnterFrasco1, BlueCandy},
      {&TamselItemDialog::EnterFrasco2, RedCandy}, {&TamselItemDialog::EnterFrasco3, YellowCandy},
  };
  // Fills all six slots; comparing with this list later shows that nothing was taken out, added or
  // moved.
  const Slots bar = {Broom, LitMatch, BlueCandy, RedCandy, YellowCandy, Capsule};
  GiveAll(bar);
  Zoom(Broom);
  EXPECT_EQ(ShownSpots(), Names{});
  Sounds();
  const int writes = Writes();
  for (const auto& [operation, selected] : operations) {
    if (selected != None) {
      Select(selected);
    }
    // Called directly because the broom shows no spot to tap, so the method itself has to check
    // which item is zoomed.
    TamselItemDialog& zoomedOnBroom = *dialog;
    (zoomedOnBroom.*operation)();
    // Gives a sequence started by mistake a frame in which to show itself before the checks.
    Frame();
    EXPECT_EQ(Sounds(), Heard{});
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(SlotItems(), bar);
    EXPECT_EQ(dialog->ItemType, Broom);
    EXPECT_TRUE(UIShown());
  }
}

}  // namespace
}  // namespace quindle
