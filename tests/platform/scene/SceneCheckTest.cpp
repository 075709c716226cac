/*
 * Runs the scene checker on small YAML scenes in a temporary folder and compares its exit code and
 * its printed lines word for word. The checker also reports faults in the program's type
 * registrations, which these scenes cannot influence. The tests therefore strip those lines from
 * the output and expect exit code 1 whenever such faults exist, even if the scenes have no
 * problems.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "platform/scene/SceneCheck.h"
#include "platform/scene/SceneFixture.h"
#include "platform/scene/SceneTestTypes.h"
#include "platform/scene/TypeRegistry.h"

namespace quindle::testing {
namespace {

using ::testing::ElementsAreArray;

// A newline at the end of the text does not produce an empty last line, so expected lists hold
// just the visible lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// The output about scenes; what the program's own registrations get wrong is the registry test's
// concern, and is printed before it.
std::vector<std::string> SceneLines(const std::string& text) {
  std::vector<std::string> lines = Lines(text);
  std::size_t faults = TypeRegistry::Instance().Faults().size();
  // Faults take one line each plus one further line, and nothing is printed for them when there
  // are none. With 2 faults the first 3 lines go. The text must hold at least that many lines.
  lines.erase(lines.begin(), lines.begin() + static_cast<long>(faults == 0 ? 0 : faults + 1));
  return lines;
}

class SceneCheckTest : public SceneFixture {
 protected:
  SceneCheckTest() {
    good = Write("scenes/a.yaml", "nodes:\n  - name: A\n    components: [{type: TestHotSpot}]\n");
    bad = Write("scenes/b.yaml",
                "nodes:\n  - name: B\n    components: [{type: TestHotSpo}]\n"
                "  - name: C\n    rect: [1, 2]\n");
    // Must not be picked up when the folder is searched: the counts below include the two YAML
    // files alone.
    Write("scenes/notes.txt", "not a scene");
  }

  std::filesystem::path good;
  std::filesystem::path bad;
};

TEST_F(SceneCheckTest, ChecksTheShippedScenesOrTheGivenOnes) {
  struct Case {
    std::vector<std::string> scenes;
    int exitCode;
    std::vector<std::string> output;
  };
  const std::string b = bad.string();
  const std::string missing = (root / "scenes/none.yaml").string();
  // An empty list makes the checker search the scenes folder under the root, while a non-empty one
  // is taken as given. A file that cannot be read still counts as a checked scene with one
  // problem.
  const std::vector<Case> cases = {
      {{},
       1,
       {b + ":3:25: unknown component type 'TestHotSpo'; did you mean 'TestHotSpot'?",
        b + ":5:11: rect: expected [x, y, width, height], found a list of 2 values",
        "checked 2 scenes: 2 problems in 1 scene"}},
      {{good.string()}, 0, {"checked 1 scene: no problems"}},
      {{missing, good.string()},
       1,
       {missing + ": cannot read the scene file: No such file or directory",
        "checked 2 scenes: 1 problem in 1 scene"}},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    int code = RunSceneCheck(c.scenes, root, out);
    bool registrySound = TypeRegistry::Instance().Faults().empty();
    EXPECT_EQ(code, registrySound ? c.exitCode : 1) << out.str();
    EXPECT_THAT(SceneLines(out.str()), ElementsAreArray(c.output));
  }
}

TEST_F(SceneCheckTest, ChecksIncludedFilesWithTheSceneAndNotOnTheirOwn) {
  // c.yaml includes a part in a folder and one beside it; e.yaml and f.yaml include each other.
  Write("scenes/c.yaml", "nodes:\n  - include: parts/room.yaml\n  - include: d.yaml\n");
  const std::string room = Write("scenes/parts/room.yaml",
                                 "nodes:\n  - name: Room\n    components: [{type: TestRoon}]\n")
                               .string();
  const std::string d =
      Write("scenes/d.yaml",
            "nodes:\n  - name: D\n"
            "    components: [{type: TestRoom, useParam: {AfterInputUI: ../Room}}]\n")
          .string();
  const std::string f = Write("scenes/f.yaml", "nodes:\n  - include: e.yaml\n").string();
  Write("scenes/e.yaml", "nodes:\n  - include: f.yaml\n");
  const std::string b = bad.string();
  struct Case {
    std::vector<std::string> scenes;
    std::vector<std::string> output;
  };
  // Of the seven files, room, d and f are reached through includes, which leaves a, b, c and e as
  // scenes. In the cycle each file is included by the other, yet one of them has to serve as the
  // start or neither would be checked. The path '../Room' in d resolves inside c, where the room
  // is included beside it, and fails when d is checked alone.
  const std::vector<Case> cases = {
      {{},
       {b + ":3:25: unknown component type 'TestHotSpo'; did you mean 'TestHotSpot'?",
        b + ":5:11: rect: expected [x, y, width, height], found a list of 2 values",
        room + ":3:25: unknown component type 'TestRoon'; did you mean 'TestRoom'?",
        f + ":2:5: cannot include 'e.yaml': the includes form a cycle: e.yaml -> f.yaml -> e.yaml",
        "checked 4 scenes with 3 included files: 4 problems in 3 scenes"}},
      {{d},
       {d + ":3:60: TestRoom.useParam.AfterInputUI: no node at '../Room': the scene's top has no "
            "child 'Room'; expected one of: D",
        "checked 1 scene: 1 problem in 1 scene"}},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    EXPECT_EQ(RunSceneCheck(c.scenes, root, out), 1);
    EXPECT_THAT(SceneLines(out.str()), ElementsAreArray(c.output));
  }
}

TEST_F(SceneCheckTest, SaysSoWhenThereAreNoScenes) {
  std::filesystem::remove_all(root / "scenes");
  std::ostringstream out;
  // Finding no scenes counts as success, but a second line names the folder searched so that a
  // wrong root is noticed.
  EXPECT_EQ(RunSceneCheck({}, root, out), TypeRegistry::Instance().Faults().empty() ? 0 : 1);
  EXPECT_THAT(SceneLines(out.str()),
              ElementsAreArray({std::string("checked 0 scenes: no problems"),
                                "no scene files in " + (root / "scenes").string()}));
}

}  // namespace
}  // namespace quindle::testing
