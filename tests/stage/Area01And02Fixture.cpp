/*
 * Loads the authored rooms of the stage's first areas into the room fixture, after widening the
 * item bar's picture list to cover the items they hand out.
 */
#include "stage/Area01And02Fixture.h"

#include <vector>

namespace quindle::testing {

namespace {

const char* const kRooms = "stage/area-01-and-02-rooms.yaml";

std::vector<std::string> Pictures() {
  std::vector<std::string> pictures = {
      "cat.svg",        "end1.svg",        "end2.svg",       "shelf-dark.svg",  "shelf-lit.svg",
      "shelf-full.svg", "shelf-empty.svg", "shelf-take.svg", "shelf-third.svg", "wire.svg",
      "wire-cut.svg",   "door-open.svg",   "door1.svg",      "door2.svg",       "flower-bee.svg",
      "flower.svg",     "bee1.svg",        "bee2.svg",       "bee3.svg",        "gate-key.svg",
      "gate.svg",       "reach1.svg",      "reach2.svg",     "miss1.svg",       "miss2.svg",
      "seal.svg",       "seal-happy.svg",  "eat1.svg",       "talk1.svg",       "talk2.svg",
      "swim1.svg",      "swim2.svg",       "pond.svg",       "scoop.svg",       "net.svg"};
  // Numbers have two digits, so frame 9 is op09.svg and frame 10 is op10.svg.
  for (int frame = 1; frame <= 16; ++frame) {
    pictures.push_back((frame < 10 ? "op0" : "op") + std::to_string(frame) + ".svg");
  }
  return pictures;
}

}  // namespace

// Starts from the current size, so index and item stay aligned and a second call adds no picture
// twice. After a rebuild the list holds 20, so the first one added is item21.svg.
void Area01And02Fixture::Load() {
  // The bar shows every item of the stage, the potion included.
  for (int id = static_cast<int>(Items().itemImages.size());
       id <= static_cast<int>(ItemTypes::Item034); ++id) {
    Items().itemImages.push_back(Picture("item" + std::to_string(id + 1) + ".svg"));
  }
  AddAuthoredRooms(
      kRooms, Pictures(),
      {"meow", "pick", "snip", "unlock", "buzz", "rustle", "hello", "munch", "splash", "plop"});
}

}  // namespace quindle::testing
