// Every hot spot of the shipped stage lies on what it stands for and is big enough for a finger,
// and every item the walkthrough picks up can be taken from the first frame it is drawn where it
// lies: a player who taps a drawing as soon as it appears gets it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "stage/ShippedGame.h"
#include "support/PlayFile.h"

namespace quindle {
namespace {

using testing::CanvasPixels;
using testing::Difference;
using testing::GameRun;
using testing::kRoomView;
using testing::PixelBox;
using testing::SameIn;
using testing::ShippedGame;

// A finger's tap, in canvas pixels.
constexpr int kFinger = 88;
// How long an item may take to come into its place after what uncovers it (the longest reveal
// of the stage lasts about two seconds).
constexpr int kMostFrames = 60 * 8;

// Views where an item is handed over rather than lying: what taking it changes is the giver (the
// bear turns and dreams of a lute, reaching past the arrows; the island box takes its last panel
// and opens the slit on its top), which the spot cannot cover whole.
const std::set<std::string> kHandedOver = {"Room04_01", "Room05_03"};

bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

// The view a node of the rooms lies in: "Room04_01" for ".../Rooms/Room04_01/BearInputs/X".
std::string RoomOf(const std::string& path) {
  const std::size_t start = path.find("/Rooms/") + 7;
  return path.substr(start, path.find('/', start) - start);
}

std::string Describe(const PixelBox& b) {
  std::ostringstream out;
  out << "x " << b.left << ".." << b.right << ", y " << b.top << ".." << b.bottom;
  return out.str();
}

// The part of `box` inside `bounds`, or `box` itself where they do not meet.
PixelBox Within(const PixelBox& box, const PixelBox& bounds) {
  const PixelBox part{std::max(box.left, bounds.left), std::max(box.top, bounds.top),
                      std::min(box.right, bounds.right), std::min(box.bottom, bounds.bottom)};
  return part.Empty() ? box : part;
}

// A node's rectangle on the canvas, by its path; empty when the node is not there.
PixelBox SpotBox(ShippedGame& game, const std::string& path) {
  const Node* node = game.GetEngine().GetWorld().FindPath(path);
  return node == nullptr ? PixelBox{} : CanvasPixels(*node);
}

void ForEachNode(const Node& top, const std::function<void(const Node&)>& visit) {
  visit(top);
  for (const Node* child : top.Children()) {
    ForEachNode(*child, visit);
  }
}

TEST(ShippedHotSpotsTest, EveryHotSpotOfEveryViewIsAtLeastAFingerWide) {
  ShippedGame game;
  const Node* rooms = game.GetEngine().GetWorld().FindPath("/Canvas/GameScreen/Rooms");
  ASSERT_NE(rooms, nullptr);
  std::ostringstream table;
  int spots = 0;
  int small = 0;
  for (const Node* room : rooms->Children()) {
    ForEachNode(*room, [&](const Node& node) {
      if (node.Get<Button>() == nullptr) {
        return;
      }
      ++spots;
      const PixelBox box = CanvasPixels(node);
      const bool fits = box.Width() >= kFinger && box.Height() >= kFinger;
      small += fits ? 0 : 1;
      table << (fits ? "  ok    " : "  SMALL ") << room->Name() << " / " << node.Name() << ": "
            << box.Width() << " x " << box.Height() << '\n';
    });
  }
  EXPECT_GT(spots, 100) << "the stage's views were not found";
  EXPECT_EQ(small, 0) << "hot spots narrower than a finger (" << kFinger << " px):\n"
                      << table.str();
}

// One pick-up of the walkthrough: the command that led to it (the last before its tap that is not
// a wait), its tap, and the item's drawing where it lay (what its taking took away from the view).
struct PickUp {
  std::size_t after = 0;
  std::size_t tap = 0;
  std::string item;
  std::string spot;
  PixelImage lying;
  PixelBox drawing;
};

// Plays the walkthrough through once and notes every pick-up: a tap in a view that puts an item
// into the bar. An item handed over without being drawn (taking it changes nothing in the view)
// has an empty drawing.
std::vector<PickUp> PickUpsOf(const GameRun& run) {
  ShippedGame game;
  std::vector<PickUp> found;
  std::optional<PickUp> taken;  // its drawing is measured once its pick-up has played
  std::size_t lastAction = 0;
  for (std::size_t i = 0; i < run.commands.size(); ++i) {
    const std::string& command = run.commands[i].text;
    const bool wait = StartsWith(command, "wait ");
    if (!wait && taken) {
      taken->drawing = Difference(taken->lying, game.Draw(), kRoomView);
      found.push_back(std::move(*taken));
      taken.reset();
    }
    if (!StartsWith(command, "tap ")) {
      game.Do(command);
      lastAction = wait ? lastAction : i;
      continue;
    }
    const std::vector<std::string> before = game.Items();
    PixelImage frame = game.Draw();
    const std::string tapped = game.Do(command)["tapped"].get<std::string>();
    for (const std::string& item : game.Items()) {
      if (std::find(before.begin(), before.end(), item) == before.end() &&
          tapped.find("/ItemDialog/") == std::string::npos) {
        taken = PickUp{lastAction, i, item, tapped, std::move(frame), {}};
        break;
      }
    }
    lastAction = i;
  }
  if (taken) {
    taken->drawing = Difference(taken->lying, game.Draw(), kRoomView);
    found.push_back(std::move(*taken));
  }
  return found;
}

TEST(ShippedPickUpsTest, EveryItemIsTakenByATapOnItsDrawingFromTheFirstFrameItLiesThere) {
  const GameRun run =
      testing::ReadPlay(QUINDLE_SOURCE_DIR "/content/plays/walkthrough.txt").runs.front();
  const std::vector<PickUp> pickUps = PickUpsOf(run);
  ASSERT_GT(pickUps.size(), 20u) << "the walkthrough's pick-ups were not found";

  ShippedGame game;
  std::size_t next = 0;
  for (std::size_t i = 0; i < run.commands.size(); ++i) {
    game.Do(run.commands[i].text);
    while (next < pickUps.size() && pickUps[next].after == i) {
      const PickUp& p = pickUps[next++];
      SCOPED_TRACE(p.item + " at " + p.spot + " (walkthrough line " +
                   std::to_string(run.commands[p.tap].line) + ")");
      if (p.drawing.Empty()) {
        continue;  // handed over (water drawn from the lake), never drawn lying in the view
      }
      // Frame by frame from what uncovers it, until it is drawn as it lies when taken.
      int frame = 0;
      while (frame < kMostFrames && !SameIn(game.Draw(), p.lying, p.drawing)) {
        game.Do("wait 0.001");
        ++frame;
      }
      if (frame == kMostFrames) {
        ADD_FAILURE() << "never drawn as it lies when taken, " << Describe(p.drawing);
        break;
      }
      // At the centre of the drawing, within the spot that took it: a tap that hands an item over
      // may change the view beyond its spot too (the island box's slit opens as its last panel is
      // laid), and a spot that lies off its drawing is caught below.
      const PixelBox aim = Within(p.drawing, SpotBox(game, p.spot));
      const int x = (aim.left + aim.right) / 2;
      const int y = (aim.top + aim.bottom) / 2;
      const Json answer = game.Do("tapxy " + std::to_string(x) + " " + std::to_string(y));
      const std::vector<std::string> items = game.Items();
      if (std::find(items.begin(), items.end(), p.item) == items.end()) {
        ADD_FAILURE() << "a tap at " << x << "," << y << " on its drawing (" << Describe(p.drawing)
                      << ") " << frame << " frames after it appeared reached "
                      << answer["tapped"].dump() << " and did not take it";
        break;
      }
      const Node* spot = game.GetEngine().GetWorld().FindPath(answer["tapped"].get<std::string>());
      ASSERT_NE(spot, nullptr);
      EXPECT_TRUE(kHandedOver.contains(RoomOf(p.spot)) || CanvasPixels(*spot).Contains(p.drawing))
          << "its hot spot (" << Describe(CanvasPixels(*spot)) << ") does not cover its drawing ("
          << Describe(p.drawing) << ")";
      // The walkthrough's own waits and tap are done.
      i = p.tap;
    }
  }
  EXPECT_EQ(next, pickUps.size()) << "the walkthrough stopped before its last pick-up";
}

}  // namespace
}  // namespace quindle
