/*
 * Builds the scene that the stage's room tests play in and gives them short calls to set progress
 * and read a room's look. The constructor fills up the item bar's pictures and adds the authored
 * rooms; NewGame empties the record, starts a new scene and adds both again. Setting progress and
 * reading looks are passed on to the functions in StageProgress, with rooms looked up by name
 * through At. ExpectLooks joins these steps into one table-driven check.
 */
#include "stage/StageRoomsFixture.h"

namespace quindle::testing {

namespace {

// The rooms as the stage authors them. The ids follow the stage's catalogue where it fixes them
// and the choices of the fixture's `scene` ids elsewhere. Each hot spot has its own click sound.
const char* const kStageRooms = "stage/stage-rooms.yaml";

// Tests compare these names as text with what PictureOf returns, for instance "vision1.svg", so
// the extension belongs to the name.
const std::vector<std::string> kPictures = {"desk.svg",
                                            "desk-ball.svg",
                                            "desk-place.svg",
                                            "vision1.svg",
                                            "vision2.svg",
                                            "page0.svg",
                                            "page1.svg",
                                            "page2.svg",
                                            "basement.svg",
                                            "basement-bare.svg",
                                            "basement-fire.svg",
                                            "basement-fire-noball.svg",
                                            "basement-open.svg",
                                            "basement-open-empty.svg",
                                            "cage.svg",
                                            "cage-bare.svg",
                                            "cage-take.svg",
                                            "cage-open.svg",
                                            "cage-open-empty.svg",
                                            "flask-take.svg",
                                            "capsules.svg",
                                            "blue-open.svg",
                                            "red-open.svg",
                                            "yellow-open.svg",
                                            "pot.svg",
                                            "pot-shell.svg",
                                            "pot-flower.svg",
                                            "pot-water.svg",
                                            "pot-stirred.svg",
                                            "pot-fire.svg",
                                            "pour-shell.svg",
                                            "pour-flower.svg",
                                            "pour-water.svg",
                                            "capsule-take.svg",
                                            "flask-fill.svg",
                                            "bear.svg",
                                            "bear-gave.svg",
                                            "bear-lute.svg",
                                            "bear-near.svg",
                                            "bear-near-gave.svg",
                                            "bear-near-lute.svg",
                                            "bear-talk.svg",
                                            "bear-play.svg",
                                            "box.svg",
                                            "box-open.svg",
                                            "p1-a.svg",
                                            "p1-b.svg",
                                            "p2-a.svg",
                                            "p2-b.svg",
                                            "tree.svg",
                                            "tree-dug.svg",
                                            "tree-empty.svg",
                                            "tree-take.svg",
                                            "grass.svg",
                                            "grass-dug.svg",
                                            "grass-empty.svg",
                                            "grass-take.svg",
                                            "dig1.svg",
                                            "dig2.svg"};

// Named without an extension, unlike the pictures, and the tests expect the sounds under these
// same names.
const std::vector<std::string> kSounds = {"place",  "chime", "paper", "pick",  "clink",   "pop",
                                          "splash", "growl", "strum", "clack", "correct", "dig"};

constexpr int kItemPictures = 50;

}  // namespace

StageRoomsFixture::StageRoomsFixture() {
  AddStageRooms();
}

// Called for each new scene, because a fresh one has neither the added item pictures nor the
// stage's rooms.
void StageRoomsFixture::AddStageRooms() {
  // Starting at the current size keeps the pictures already there and adds just what is lacking.
  // From an empty list the names run from item1.svg (index 0) to item50.svg (index 49); with 10
  // present the first one added is item11.svg. A list of 50 or more stays as it is.
  for (auto id = static_cast<int>(Items().itemImages.size()); id < kItemPictures; ++id) {
    Items().itemImages.push_back(Picture("item" + std::to_string(id + 1) + ".svg"));
  }
  AddAuthoredRooms(kStageRooms, kPictures, kSounds);
}

void StageRoomsFixture::NewGame() {
  // Emptied first: the next scene's bar is rebuilt from the record before its pictures are
  // added.
  Data().ResetData();
  // From here on the rooms belong to a new scene, so a node or script reference taken from At
  // earlier has to be looked up again.
  StartOver();
  AddStageRooms();
}

// Going by way of the hall makes the room go through a second entry, which the subscription test
// depends on.
void StageRoomsFixture::LeaveAndReturn(const std::string& room) {
  Visit("Hall");
  Visit(room);
}

std::string StageRoomsFixture::PictureOf(const std::string& room) {
  return PictureName(At(room));
}

void StageRoomsFixture::Apply(const Progress& progress) {
  ApplyProgress(progress);
}

Names StageRoomsFixture::ShownOf(const std::string& room, const Names& nodes) {
  return ShownBelow(At(room), nodes);
}

void StageRoomsFixture::ExpectLooks(const std::string& room, const Names& nodes,
                                    const std::vector<LookCase>& cases) {
  // The checks are EXPECTs, so a wrong picture does not hide a wrong node list and the remaining
  // cases still run.
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.what);
    NewGame();
    // The progress has to be in the record before the visit, since the look under test is the one
    // the room takes on entry.
    Apply(c.progress);
    Visit(room);
    EXPECT_EQ(PictureOf(room), c.picture);
    // The lists are compared in order, so a case names its nodes in the order of `nodes`: with A,
    // B and C given and B hidden, it must say A, C. A case that leaves `shown` out expects none of
    // them.
    EXPECT_EQ(ShownOf(room, nodes), c.shown);
  }
}

}  // namespace quindle::testing
