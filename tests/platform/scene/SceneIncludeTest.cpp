/*
 * Builds small trees of scene files in a temporary folder and checks what an `include` entry turns
 * into: nodes standing in the entry's place, or one problem at a known file, line and column. A
 * test hands pairs of path and text to BuildFiles, which writes them below the scenes folder and
 * builds main.yaml from disk. Results are then compared through Scene, which spells paths as the
 * builder reports them, and Lines, which turns problems into text. Broken includes share one
 * parameterised test fed by a table, while links, FIFOs, oversized files and runaway repetition
 * have tests of their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Button.h"
#include "platform/TextLabel.h"
#include "platform/scene/ContentFile.h"
#include "platform/scene/SceneFixture.h"
#include "platform/scene/SceneSources.h"
#include "platform/scene/SceneTestTypes.h"

namespace quindle::testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Compares problems in their printed form, file:line:column: message, so one matcher checks place
// and wording together and a failure shows readable text.
std::vector<std::string> Lines(const std::vector<Problem>& problems) {
  std::vector<std::string> lines;
  for (const Problem& p : problems) {
    lines.push_back(p.ToString());
  }
  return lines;
}

// GoogleTest makes a new fixture object for each test, so files do not carry over between tests.
// Within one test they do: a second BuildFiles call overwrites the paths it names and leaves the
// others on disk.
class SceneIncludeTest : public SceneFixture {
 protected:
  // Writes the scene's files (paths inside the scenes folder) and builds scenes/main.yaml.
  SceneBuild BuildFiles(const std::vector<std::pair<std::string, std::string>>& files) {
    // Every file has to be written before the build starts, since includes are read from disk
    // while main.yaml is being built.
    for (const auto& [path, text] : files) {
      Write("scenes/" + path, text);
    }
    return BuildSceneFile(Scene("main.yaml"), content, pictures);
  }
  std::string Scene(const std::string& path) const { return (root / "scenes" / path).string(); }
};

// An include's path starts at the folder of the file holding it: `../areas/shed.yaml` in
// stage/garden.yaml is areas/shed.yaml, and `spot.yaml` in that file is areas/spot.yaml. Node
// paths, by contrast, start at the node's place in the finished tree.
TEST_F(SceneIncludeTest, IncludedNodesStandInPlaceAndResolvePathsAsIfWrittenThere) {
  SceneBuild build = BuildFiles({
      {"main.yaml", R"(nodes:
  - name: Canvas
    children:
      - name: Hall
        components:
          - type: TestRoom
            label: /Canvas/Rooms/Garden/Caption
            spots: [../Rooms/Garden/Spot, ../Rooms/Shed/Spot]
      - name: Rooms
        children:
          - name: Porch
          - include: stage/garden.yaml
          - name: Gate
            children:
              - include: areas/spot.yaml
  - include: stage/ui.yaml
)"},
      {"stage/garden.yaml", R"(nodes:
  - name: Garden
    components:
      - type: TestRoom
        useParam: {UseButton: Spot, AfterInputUI: /Canvas/Hall}
        uses: [{UseButton: ../Shed/Spot}]
    children:
      - name: Spot
        components: [{type: TestHotSpot}]
      - name: Caption
        components: [{type: TextLabel, text: Hi}]
  - include: ../areas/shed.yaml
)"},
      {"areas/shed.yaml", "nodes:\n  - name: Shed\n    children:\n      - include: spot.yaml\n"},
      {"areas/spot.yaml", R"(nodes:
  - name: Spot
    components:
      - {type: TestHotSpot}
      - {type: Button, onClick: [{script: TestHotSpot, method: OnClicked}]}
)"},
      {"stage/ui.yaml", "nodes:\n  - name: UI\n"},
  });
  // Stops the test here on a problem, because the lines below dereference what Find and Get return
  // without checking it for null.
  ASSERT_THAT(Lines(build.problems), ElementsAre());
  // The order is depth first: garden.yaml brings in shed.yaml, which brings in spot.yaml, before
  // main.yaml gets to ui.yaml. The second include of spot.yaml, under Gate, adds no entry.
  EXPECT_THAT(build.files,
              ElementsAre(Scene("main.yaml"), Scene("stage/garden.yaml"), Scene("areas/shed.yaml"),
                          Scene("areas/spot.yaml"), Scene("stage/ui.yaml")))
      << "each file once, in the order first read";

  ASSERT_EQ(build.roots.size(), 2u);
  EXPECT_EQ(build.roots[1]->Name(), "UI") << "an include among the roots";
  Node& canvas = *build.roots[0];
  Node& rooms = *canvas.Find("Rooms");
  // One entry between Porch and Gate yields two nodes, since garden.yaml lists Garden and then an
  // include that itself becomes Shed.
  EXPECT_THAT(Names(rooms.Children()), ElementsAre("Porch", "Garden", "Shed", "Gate"))
      << "included nodes in the entry's place, nested includes too";

  // Three different nodes named Spot. The first is written in garden.yaml, the other two are
  // copies of areas/spot.yaml, so comparing pointers shows which one a path reached.
  TestHotSpot* gardenSpot = canvas.Find("Rooms/Garden/Spot")->Get<TestHotSpot>();
  TestHotSpot* shedSpot = canvas.Find("Rooms/Shed/Spot")->Get<TestHotSpot>();
  TestHotSpot* gateSpot = canvas.Find("Rooms/Gate/Spot")->Get<TestHotSpot>();
  const TestRoom& hall = *canvas.Find("Hall")->Get<TestRoom>();
  EXPECT_EQ(hall.label.TryGet(), canvas.Find("Rooms/Garden/Caption")->Get<TextLabel>());
  EXPECT_THAT(hall.spots, ElementsAre(gardenSpot, shedSpot)) << "from the scene into includes";
  const TestRoom& garden = *canvas.Find("Rooms/Garden")->Get<TestRoom>();
  EXPECT_EQ(garden.useParam.UseButton.TryGet(), gardenSpot);
  EXPECT_EQ(garden.useParam.AfterInputUI.TryGet(), canvas.Find("Hall")) << "out to the scene";
  // From Garden, `../Shed/Spot` goes up to Rooms and down into Shed, which is there only once the
  // nested include has been expanded. Resolving references file by file would not find it.
  EXPECT_EQ(garden.uses.at(0).UseButton.TryGet(), shedSpot) << "to a sibling from another file";
  // The binding in spot.yaml names a component type and no node, and is expected to hit the
  // TestHotSpot beside the button. Both copies come from the same text, so a target shared between
  // them would fail one of these two checks.
  EXPECT_EQ(canvas.Find("Rooms/Shed/Spot")->Get<Button>()->Bindings().at(0).target.TryGet(),
            shedSpot);
  EXPECT_EQ(canvas.Find("Rooms/Gate/Spot")->Get<Button>()->Bindings().at(0).target.TryGet(),
            gateSpot)
      << "a file included twice: each copy's paths start at its own place";
}

TEST_F(SceneIncludeTest, ProblemsInsideIncludedFilesAreReportedThere) {
  SceneBuild build = BuildFiles({
      {"main.yaml", R"(nodes:
  - name: Canvas
    rect: [1, 2]
    children:
      - include: stage/a.yaml
      - include: stage/a.yaml
  - include: stage/b.yaml
)"},
      {"stage/a.yaml", R"(nodes:
  - name: A
    components:
      - {type: TestRoom, label: Nope}
      - {type: TestRoon}
    children:
      - include: c.yaml
)"},
      {"stage/b.yaml", "nodes:\n  - name: B\n    rect: [1, 2, 3, 4]\n    colour: red\nextra: 1\n"},
      {"stage/c.yaml", "nodes:\n  - name: C\n    rect: [1\n"},
  });
  const std::string a = Scene("stage/a.yaml");
  const std::string b = Scene("stage/b.yaml");
  // Places are given in the file holding the text, while '/Canvas/A' in the message is the node's
  // place in the built tree. A syntax error in c.yaml is likewise reported in c.yaml, not at the
  // include that led there.
  EXPECT_THAT(
      Lines(build.problems),
      ElementsAre(StartsWith(Scene("main.yaml") + ":3:11: rect: expected [x, y, width, height]"),
                  a + ":4:33: TestRoom.label: no node at 'Nope': '/Canvas/A' has no child 'Nope'",
                  a + ":5:16: unknown component type 'TestRoon'; did you mean 'TestRoom'?",
                  HasSubstr(Scene("stage/c.yaml") + ":4:1: YAML syntax error"),
                  StartsWith(b + ":4:5: unknown key 'colour' of a node"),
                  StartsWith(b + ":5:1: unknown key 'extra' at the top of a scene file")))
      << "in file order, each once though stage/a.yaml stands twice";
}

// A broken include: its files (inside the scenes folder, main.yaml the scene), with one place
// marked by '@' in `marked`: where the one problem must be reported, saying each of `says`.
struct BrokenInclude {
  // Becomes the end of the test's name, so it must be unique in the table and made of letters,
  // digits or underscores.
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;
  // Must equal one of the paths in `files` exactly. The mark is taken out of that file alone; an
  // '@' in another file would be written to disk as it stands.
  std::string marked;
  std::vector<std::string> says;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the struct's bytes.
void PrintTo(const BrokenInclude& c, std::ostream* os) {
  *os << c.name;
}

std::vector<std::pair<std::string, std::string>> ChainOfIncludes(std::size_t depth) {
  std::vector<std::pair<std::string, std::string>> files = {
      {"main.yaml", "nodes:\n  - include: d1.yaml\n"}};
  for (std::size_t i = 1; i < depth; ++i) {
    files.push_back({"d" + std::to_string(i) + ".yaml",
                     "nodes:\n  - include: d" + std::to_string(i + 1) + ".yaml\n"});
  }
  files.push_back({"d" + std::to_string(depth) + ".yaml", "nodes:\n  - name: Deep\n"});
  return files;
}

class SceneIncludeProblemTest : public SceneIncludeTest,
                                public ::testing::WithParamInterface<BrokenInclude> {};

TEST_P(SceneIncludeProblemTest, IsReportedAtTheIncludingEntry) {
  // A copy, because the parameter is const and the mark has to be out of the text before the file
  // is written.
  std::vector<std::pair<std::string, std::string>> files = GetParam().files;
  SourceMark mark;
  for (auto& [path, text] : files) {
    if (path == GetParam().marked) {
      MarkedText marked = TakeMark(text);
      text = marked.text;
      mark = marked.mark;
    }
  }
  ASSERT_GT(mark.line, 0) << "the case marks no place";
  SceneBuild build = BuildFiles(files);

  // Exactly one: a refused include must not bring follow-on problems with it.
  ASSERT_EQ(build.problems.size(), 1u) << ::testing::PrintToString(Lines(build.problems));
  std::string line = build.problems.front().ToString();
  // The colon after the column matters: without it, an expected column 1 would also accept column
  // 12.
  EXPECT_THAT(
      line, ::testing::StartsWith(Scene(GetParam().marked) + ":" + std::to_string(mark.line) + ":" +
                                  std::to_string(mark.column) + ": "));
  for (const std::string& s : GetParam().says) {
    EXPECT_THAT(line, HasSubstr(s));
  }
}

const std::string kNested = "nodes:\n  - name: Canvas\n    children:\n      - @include: ";

// The mark shows which entry is to blame. A cycle is reported at the include that closes it, and
// its message starts at the repeated file, leaving out main.yaml. A file of the wrong shape is
// reported at the include, but a stray key beside `include` at that key.
INSTANTIATE_TEST_SUITE_P(
    SceneIncludes, SceneIncludeProblemTest,
    ::testing::Values(
        BrokenInclude{"MissingFile",
                      {{"main.yaml", kNested + "stage/gone.yaml\n"}},
                      "main.yaml",
                      {"cannot include 'stage/gone.yaml'", "No such file"}},
        BrokenInclude{"IncludesItself",
                      {{"main.yaml", "nodes:\n  - @include: main.yaml\n"}},
                      "main.yaml",
                      {"cycle: main.yaml -> main.yaml"}},
        BrokenInclude{
            "Cycle",
            {{"main.yaml", "nodes:\n  - include: a/x.yaml\n"},
             {"a/x.yaml", "nodes:\n  - include: y.yaml\n"},
             {"a/y.yaml", "nodes:\n  - name: Y\n    children:\n      - @include: x.yaml\n"}},
            "a/y.yaml",
            {"the includes form a cycle: a/x.yaml -> a/y.yaml -> a/x.yaml"}},
        BrokenInclude{"EscapesTheScenesFolder",
                      {{"main.yaml", kNested + "stage/../../pictures/room.svg\n"}},
                      "main.yaml",
                      {"leaves the scenes folder"}},
        BrokenInclude{"EscapesFromAnIncludedFile",
                      {{"main.yaml", "nodes:\n  - include: a/x.yaml\n"},
                       {"a/x.yaml", "nodes:\n  - @include: ../../main.yaml\n"}},
                      "a/x.yaml",
                      {"leaves the scenes folder"}},
        BrokenInclude{"AbsolutePath",
                      {{"main.yaml", kNested + "/etc/hostname\n"}},
                      "main.yaml",
                      {"the path is absolute"}},
        BrokenInclude{"TooDeep",
                      [] {
                        // With a limit of 8 this makes main.yaml and d1 to d9, and index 8 is
                        // d8.yaml, whose include is the ninth. The names d8 and d9 and the 8 in
                        // the message are written out, so they must change together with
                        // kMaxIncludeDepth.
                        auto files = ChainOfIncludes(kMaxIncludeDepth + 1);
                        files[kMaxIncludeDepth].second = "nodes:\n  - @include: d9.yaml\n";
                        return files;
                      }(),
                      "d8.yaml",
                      {"includes nest more than 8 deep"}},
        BrokenInclude{"NotAListOfNodes",
                      {{"main.yaml", kNested + "part.yaml\n"}, {"part.yaml", "- name: A\n"}},
                      "main.yaml",
                      {"expected a file of nodes (a map with a 'nodes' list), found a list"}},
        BrokenInclude{"NodesNotAList",
                      {{"main.yaml", kNested + "part.yaml\n"}, {"part.yaml", "nodes: A\n"}},
                      "main.yaml",
                      {"found 'nodes' holding 'A'"}},
        BrokenInclude{"PathNotText",
                      {{"main.yaml", kNested + "[a.yaml]\n"}},
                      "main.yaml",
                      {"expected the path of a file of nodes after 'include', found a list"}},
        BrokenInclude{"KeyBesideInclude",
                      {{"main.yaml", "nodes:\n  - include: part.yaml\n    @name: A\n"},
                       {"part.yaml", "nodes: []\n"}},
                      "main.yaml",
                      {"unknown key 'name' of an include"}}),
    [](const ::testing::TestParamInfo<BrokenInclude>& info) {
      return std::string(info.param.name);
    });

// Includes are confined once their links are resolved, and only regular files of bounded size
// are read: a link cannot lead the loader to read, and print, any file, nor a FIFO hold it.
TEST_F(SceneIncludeTest, AnIncludeIsReadOnlyFromARegularFileInsideTheScenesFolder) {
  // Lies in the content folder but outside scenes, and has a `nodes` list, so a loader that did
  // read it could go on to quote its entry in a problem.
  Write("secret.txt", "nodes: [the password is hunter2]\n");
  Write("scenes/stage/room.yaml", "nodes:\n  - name: Room\n");
  // A relative link target is resolved from the link's own folder, so this leads to
  // stage/room.yaml.
  std::filesystem::create_symlink("room.yaml", root / "scenes" / "stage" / "alias.yaml");
  std::filesystem::create_symlink(root / "secret.txt", root / "scenes" / "leak.yaml");
  // Opening a FIFO for reading blocks until a writer comes, so a loader that opened this one would
  // hang the test, not fail it.
  ASSERT_EQ(::mkfifo((root / "scenes" / "pipe.yaml").c_str(), 0600), 0);
  std::ofstream{root / "scenes" / "huge.yaml"};
  // One byte over the limit, 4194305, to test the boundary itself. The file has to exist first,
  // hence the empty stream above.
  std::filesystem::resize_file(root / "scenes" / "huge.yaml", kMaxSceneFileBytes + 1);

  const std::vector<std::pair<const char*, const char*>> cases = {
      {"leak.yaml", "lies outside"},
      {"pipe.yaml", "it is a FIFO, and only a regular file is read"},
      {"huge.yaml", "more than the 4194304 a scene file may take"},
  };
  for (const auto& [name, says] : cases) {
    SCOPED_TRACE(name);
    // The refused include comes first and a good one second, so the checks below also show that a
    // refusal does not stop the rest of the scene from loading.
    SceneBuild build = BuildFiles({{"main.yaml", std::string("nodes:\n  - include: ") + name +
                                                     "\n  - include: stage/alias.yaml\n"}});
    ASSERT_EQ(build.problems.size(), 1u) << ::testing::PrintToString(Lines(build.problems));
    EXPECT_THAT(build.problems[0].ToString(),
                AllOf(StartsWith(Scene("main.yaml") + ":2:5: cannot include '" + name + "'"),
                      HasSubstr(says), Not(HasSubstr("hunter2"))));
    ASSERT_EQ(build.roots.size(), 1u);
    EXPECT_EQ(build.roots[0]->Name(), "Room") << "a link that stays inside is followed";
  }
}

// A file included ten times, in a file included ten times, and so on: a few hundred bytes that
// would expand to millions of nodes. The include that passes the bound is reported, once.
TEST_F(SceneIncludeTest, AnIncludeRepeatedInsideIncludesIsBoundedWithOneProblemAtTheInclude) {
  // Seven levels of ten includes come to 10^7 leaves. The nesting is 7 deep, under the limit of 8,
  // so the bound on expanded values is what stops it, not the depth check.
  std::vector<std::pair<std::string, std::string>> files;
  for (int level = 0; level < 7; ++level) {
    std::string text = "nodes:\n";
    for (int i = 0; i < 10; ++i) {
      text += "  - include: l" + std::to_string(level + 1) + ".yaml\n";
    }
    files.push_back({level == 0 ? "main.yaml" : "l" + std::to_string(level) + ".yaml", text});
  }
  files.push_back({"l7.yaml", "nodes:\n  - name: Leaf\n"});
  SceneBuild build = BuildFiles(files);
  ASSERT_EQ(build.problems.size(), 1u);
  // The file and position are left open, because which include passes the bound depends on how
  // values are counted.
  EXPECT_THAT(
      build.problems[0].ToString(),
      AllOf(HasSubstr(": cannot include 'l"),
            HasSubstr("would grow past " + std::to_string(kMaxExpandedValues) + " values")));
}

// The other side of the TooDeep case: 8 nested includes load, a ninth is refused.
TEST_F(SceneIncludeTest, NestingUpToTheLimitIsFine) {
  SceneBuild build = BuildFiles(ChainOfIncludes(kMaxIncludeDepth));
  EXPECT_THAT(Lines(build.problems), ElementsAre());
  ASSERT_EQ(build.roots.size(), 1u);
  EXPECT_EQ(build.roots[0]->Name(), "Deep");
}

}  // namespace
}  // namespace quindle::testing
