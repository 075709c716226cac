/*
 * Feeds the scene loader faulty texts and checks that each gives exactly one problem, at the right
 * line and column and with the right words. Each row of the table at the end is a BrokenScene: the
 * parameterised test takes the '@' out of its text, builds the rest, compares the reported place
 * with where the mark stood and then looks for the expected phrases. Over-deep nesting has a test
 * of its own, because its texts are generated in loops and carry no mark. Covering another kind of
 * fault usually takes just another row.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/SceneFixture.h"
#include "platform/scene/SceneProblems.h"
#include "platform/scene/SceneTestTypes.h"

namespace quindle::testing {
namespace {

using ::testing::HasSubstr;

// A broken scene with exactly one problem: '@' marks where it must be reported, and each of
// `says` must be in the message.
struct BrokenScene {
  // Becomes the last part of the test's name, through the lambda that ends the table, as in
  // SceneProblems/SceneProblemsTest.ReportsTheOneProblemWhereItIs/SyntaxError. GoogleTest
  // therefore needs it to be unique in the table and made of letters, digits or underscores, with
  // no spaces.
  const char* name;
  // The mark goes directly before the character where the report must point. That is the value
  // when the value is wrong ('speed: @fast'), the key when the key is unknown or repeated, and the
  // start of the component or record when something is missing from it. UnquotedColour marks the
  // key as well: in 'color: #FF0000' the '#' starts a YAML comment, which leaves the key without a
  // value to point at.
  const char* yaml;
  std::vector<std::string> says;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the same namespace as BrokenScene. Without it a failing case would show the struct as raw
// bytes instead of its name.
void PrintTo(const BrokenScene& c, std::ostream* os) {
  *os << c.name;
}

// Adds just the parameter interface, because SceneFixture already brings the GoogleTest base
// class; TestWithParam would bring that base in a second time.
class SceneProblemsTest : public SceneFixture, public ::testing::WithParamInterface<BrokenScene> {};

TEST_P(SceneProblemsTest, ReportsTheOneProblemWhereItIs) {
  MarkedText scene = TakeMark(GetParam().yaml);
  // Lines count from 1, so a line of 0 means that the row has no mark. Stopping here names the
  // mistake in the table, where the comparison further down would look like a fault in the loader.
  ASSERT_GT(scene.mark.line, 0) << "the case marks no place";
  // The file name is given here and differs from the test.yaml seen in the load tests, so the
  // prefix checked below also shows that reports carry the name passed in.
  SceneBuild build = Build(scene.text, "rooms.yaml");

  // Collected before the count is checked, so that a wrong count prints every problem that did
  // arrive.
  std::string all;
  for (const Problem& p : build.problems) {
    all += "\n  " + p.ToString();
  }
  // Must be fatal, since front() on an empty list is undefined. It also holds the loader to one
  // report per fault: a follow-up problem caused by the first one fails the case.
  ASSERT_EQ(build.problems.size(), 1u) << all;
  const Problem& p = build.problems.front();
  std::string line = p.ToString();
  // Checks the place as data, while the prefix check below checks how ToString writes it; either
  // could be wrong while the other is right.
  EXPECT_EQ(p.at, scene.mark) << line;
  // For DuplicateKey this gives 'rooms.yaml:4:5: '. The closing colon and space matter: without
  // them a report at column 53 would also pass as column 5.
  std::string place = "rooms.yaml:" + std::to_string(scene.mark.line) + ":" +
                      std::to_string(scene.mark.column) + ": ";
  EXPECT_TRUE(line.starts_with(place)) << line;
  for (const std::string& s : GetParam().says) {
    // Not fatal, so one run lists every phrase that is absent. The search covers the whole line,
    // place prefix included.
    EXPECT_THAT(line, HasSubstr(s));
  }
}

// A plain fixture, since these tests have no table row to take a parameter from.
class SceneNestingTest : public SceneFixture {};

// Nodes nested far too deeply (in flow and in block style) are refused with a message that says
// so and where, instead of a bare syntax error.
TEST_F(SceneNestingTest, NestingDeeperThanTheLoaderAllowsIsNamedWithItsPlace) {
  // Every round of the loop opens one list and one map on this third line, and the second loop
  // closes them in reverse order. Two rounds would give '[{name: B, children: [{name: B, children:
  // []}]}]'. The brackets balance, so depth is the one thing wrong with the text.
  std::string flow = "nodes:\n  - name: A\n    children: ";
  // The same idea written with indentation: the first node's dash has two spaces before it, the
  // next six, then ten, each under the 'children:' of the one before.
  std::string block = "nodes:\n";
  std::string indent;
  for (int i = 0; i < 3000; ++i) {
    flow += "[{name: B, children: ";
    // The indent grows by four spaces a round and is written twice, so the text grows with the
    // square of the count. At 3000 rounds the indents alone come to 8 * (3000 * 2999 / 2), about
    // 36 million characters; doubling the rounds would make that four times as much.
    block += indent + "  - name: N\n" + indent + "    children:\n";
    indent += "    ";
  }
  flow += "[]";
  // Must run as often as the loop above, or unclosed brackets would add a syntax error of their
  // own.
  for (int i = 0; i < 3000; ++i) {
    flow += "}]";
  }
  flow += "\n";
  // Both styles go through the same checks, each with a build of its own. The assertion inside
  // returns from the whole test, so if the flow text fails it the block text is not tried.
  for (const std::string& text : {flow, block}) {
    SceneBuild build = Build(text, "deep.yaml");
    // One problem for the whole text: a report for each level past the limit would fail here.
    ASSERT_EQ(build.problems.size(), 1u);
    const std::string line = build.problems.front().ToString();
    // The place is checked by its shape alone, so the loader's depth limit can change without
    // touching this test. MatchesRegex has to match the entire line, hence the '.*' at the end.
    EXPECT_THAT(line, ::testing::MatchesRegex(R"(deep\.yaml:[0-9]+:[0-9]+: .*)")) << line;
    EXPECT_THAT(line, HasSubstr("nest deeper here than the scene loader allows")) << line;
  }
}

// The scene every case starts from, written out in each case so that marks stay readable.
//   nodes:
//     - name: Canvas
//       children:
//         - name: Room
//           components:
//             - type: TestRoom
INSTANTIATE_TEST_SUITE_P(
    SceneProblems, SceneProblemsTest,
    ::testing::Values(
        BrokenScene{"SyntaxError", "nodes:\n  - name: Canvas\n    rect: [1, 2\n@", {"YAML syntax"}},
        BrokenScene{"DuplicateKey",
                    "nodes:\n  - name: Canvas\n    active: true\n    @active: false\n",
                    {"duplicate key 'active'", "line 3"}},
        BrokenScene{"NoNodesList", "@{}\n", {"a scene needs a 'nodes' list"}},
        BrokenScene{"UnknownTopKey", "nodes: []\n@scene: x\n", {"unknown key 'scene'"}},
        BrokenScene{"NodeWithoutName", "nodes:\n  - @rect: [0, 0, 10, 10]\n", {"needs a 'name'"}},
        BrokenScene{"UnknownNodeKey",
                    "nodes:\n  - name: Canvas\n    @compnents: []\n",
                    {"unknown key 'compnents'", "did you mean 'components'?"}},
        BrokenScene{"SlashInName", "nodes:\n  - name: @A/B\n", {"'A/B'", "no '/'"}},
        BrokenScene{"RectOfThree",
                    "nodes:\n  - name: Canvas\n    rect: @[0, 0, 10]\n",
                    {"rect: expected [x, y, width, height]"}},
        BrokenScene{"UnknownType",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: @TestRoon\n",
                    {"unknown component type 'TestRoon'", "did you mean 'TestRoom'?"}},
        BrokenScene{"AbstractType",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: @TestRoomBase\n",
                    {"'TestRoomBase' is abstract", "place one of its kinds: TestRoom"}},
        BrokenScene{"RecordAsComponent",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: @TestUse\n",
                    {"'TestUse' is a record"}},
        BrokenScene{"TransformAsComponent",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: @Transform\n",
                    {"'rect'"}},
        BrokenScene{"ComponentWithoutType",
                    "nodes:\n  - name: Canvas\n    components:\n      - @speed: 3\n",
                    {"needs a 'type'"}},
        BrokenScene{"UnknownField",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: TestRoom\n"
                    "        @sped: 3\n",
                    {"unknown field 'sped' of TestRoom", "did you mean 'speed'?"}},
        BrokenScene{"InheritedFieldMisspelt",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: TestRoom\n"
                    "        @levle: 3\n",
                    {"did you mean 'level'?"}},
        BrokenScene{"TextForNumber",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: TestRoom\n"
                    "        speed: @fast\n",
                    {"TestRoom.speed: expected a number, found 'fast'"}},
        BrokenScene{"FractionForWholeNumber",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: TestRoom\n"
                    "        level: @1.5\n",
                    {"TestRoom.level: expected a whole number"}},
        BrokenScene{"YesForBool",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: TestRoom\n"
                    "        flag: @yes\n",
                    {"expected true or false, found 'yes'"}},
        BrokenScene{"ListForText",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: TestRoom\n"
                    "        title: @[a, b]\n",
                    {"expected a text, found a list"}},
        BrokenScene{"MisspeltEnumerator",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: TestRoom\n"
                    "        useParam: {ItemType: @Item01}\n",
                    {"TestRoom.useParam.ItemType: 'Item01' is not a name of TestItem",
                     "did you mean 'Item001'?"}},
        BrokenScene{"UnknownEnumeratorInList",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: TestRoom\n"
                    "        items: [Item001, @Blue]\n",
                    {"TestRoom.items[1]: 'Blue'", "expected one of: None, Item001, Item002"}},
        BrokenScene{"UnknownRecordField",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: TestRoom\n"
                    "        useParam:\n          @ItemTyp: Item001\n",
                    {"unknown field 'ItemTyp' of TestUse", "did you mean 'ItemType'?"}},
        BrokenScene{"ScalarForRecord",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: TestRoom\n"
                    "        useParam: @3\n",
                    {"expected a TestUse written as a map of its fields"}},
        BrokenScene{"ShortColour",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: TestRoom\n"
                    "        colors: [\"#FFFFFF\", @\"#12345\"]\n",
                    {"TestRoom.colors[1]: expected a colour \"#RRGGBB\""}},
        BrokenScene{"UnquotedColour",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: ImageView\n"
                    "        @color: #FF0000\n",
                    {"ImageView.color", "write the colour in quotes"}},
        BrokenScene{"VectorOfTwoForThree",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: TestRoom\n"
                    "        positions: [[1, 2, 3], @[1, 2]]\n",
                    {"TestRoom.positions[1]: expected [x, y, z]"}},
        BrokenScene{"TextInVector",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: TestRoom\n"
                    "        offset: [1, @up]\n",
                    {"expected a number in [x, y], found 'up'"}},
        // A field the type cannot run without: missing, inherited and missing, written as
        // nothing, missing in a record of a list, and left out with the record that holds it.
        // Reported where the component or record starts, since a missing key has no place of
        // its own.
        BrokenScene{"RequiredFieldMissing",
                    "nodes:\n  - name: Canvas\n    components:\n      - @type: TestKeyGate\n"
                    "        gate: .\n",
                    {"the field 'key' is missing", "TestKeyGate cannot run without it"}},
        BrokenScene{"InheritedRequiredFieldMissing",
                    "nodes:\n  - name: Canvas\n    components:\n      - @type: TestKeyGate\n"
                    "        key: Item002\n",
                    {"the field 'gate' is missing", "TestKeyGate cannot run without it"}},
        BrokenScene{"RequiredFieldEmpty",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: TestGate\n"
                    "        @gate: ~\n",
                    {"the field 'gate' is empty (~)"}},
        BrokenScene{"RequiredRecordFieldMissing",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: TestKeyGate\n"
                    "        gate: .\n        key: Item001\n"
                    "        gifts: [{ItemType: Item002}, @{count: 2}]\n",
                    {"TestKeyGate.gifts[1]: the field 'ItemType' is missing",
                     "TestGift cannot run without it"}},
        BrokenScene{"RecordWithRequiredFieldLeftOut",
                    "nodes:\n  - name: Canvas\n    components:\n      - @type: TestGiftBox\n",
                    {"the field 'gift' is missing", "its 'ItemType' must be written",
                     "TestGiftBox cannot run without it"}},
        BrokenScene{"DanglingReference",
                    "nodes:\n  - name: Canvas\n    children:\n      - name: Room09\n"
                    "    components:\n      - type: TestRoom\n"
                    "        spots: [@/Canvas/Room9]\n",
                    {"TestRoom.spots[0]: no node at '/Canvas/Room9'",
                     "'/Canvas' has no child 'Room9'", "did you mean 'Room09'?"}},
        BrokenScene{"AmbiguousReference",
                    "nodes:\n  - name: Canvas\n    children:\n      - name: Spot\n"
                    "      - name: Spot\n    components:\n      - type: TestRoom\n"
                    "        useParam: {AfterInputUI: @Spot}\n",
                    {"'Spot' is ambiguous", "'/Canvas' has 2 children named 'Spot'"}},
        BrokenScene{"ReferenceAboveTheTop",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: TestRoom\n"
                    "        useParam: {AfterInputUI: @../..}\n",
                    {"climbs above the scene's top"}},
        BrokenScene{"ReferenceToNodeWithoutTheComponent",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: TestRoom\n"
                    "        label: @.\n",
                    {"TestRoom.label: the node '/Canvas' has no TextLabel (it has: TestRoom)"}},
        BrokenScene{
            "ReferenceToNodeWithTwoOfTheComponent",
            "nodes:\n  - name: Canvas\n    children:\n      - name: Spot\n"
            "        components: [{type: TestHotSpot}, {type: TestHotSpot}]\n"
            "    components:\n      - type: TestRoom\n        spots: [@Spot]\n",
            {"'/Canvas/Spot' has 2 components that are TestHotSpot", "cannot tell them apart"}},
        BrokenScene{"MissingPicture",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: ImageView\n"
                    "        picture: @room.png\n",
                    {"ImageView.picture: no picture 'room.png'", "pictures/room.png"}},
        BrokenScene{"PictureOutsideTheFolder",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: TestRoom\n"
                    "        useParam: {AnimeParam: {AnimeSprites: [room.svg, "
                    "@../../etc/passwd]}}\n",
                    {"TestRoom.useParam.AnimeParam.AnimeSprites[1]",
                     "'../../etc/passwd' must name a file inside"}},
        BrokenScene{"AbsolutePicture",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: ImageView\n"
                    "        picture: @/etc/passwd\n",
                    {"must name a file inside"}},
        BrokenScene{"MissingSound",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: TestHotSpot\n"
                    "        clickSound: @clack\n",
                    {"TestHotSpot.clickSound: no sound 'clack'", "sounds/clack.wav"}},
        BrokenScene{
            "ButtonCallsUnknownScript",
            "nodes:\n  - name: Canvas\n    components:\n      - type: Button\n"
            "        onClick: [{script: @TestRom, method: OnClicked}]\n",
            {"Button.onClick[0]: unknown script type 'TestRom'", "did you mean 'TestRoom'?"}},
        BrokenScene{"ButtonCallsUnknownMethod",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: TestRoom\n"
                    "      - type: Button\n"
                    "        onClick: [{script: TestRoom, method: @OnClick}]\n",
                    {"TestRoom has no method 'OnClick'", "did you mean 'OnClicked'?"}},
        BrokenScene{"ButtonCallsScriptNotOnTheNode",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: Button\n"
                    "        onClick: [{script: @TestHotSpot, method: OnClicked}]\n",
                    {"the node '/Canvas' has no TestHotSpot (it has: Button)"}},
        BrokenScene{"ButtonCallOnDanglingNode",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: Button\n"
                    "        onClick: [{node: @Nope, script: TestHotSpot, method: OnClicked}]\n",
                    {"no node at 'Nope'"}},
        BrokenScene{"ButtonCallWithoutMethod",
                    "nodes:\n  - name: Canvas\n    components:\n      - type: Button\n"
                    "        onClick: [@{script: TestHotSpot}]\n",
                    {"a button call needs 'method'"}},
        BrokenScene{
            "AliasInScene",
            "nodes:\n  - name: Canvas\n    components:\n"
            "      - {type: TestRoom, title: &t Hi}\n      - {type: TestRoom, title: @*t}\n",
            {"aliases (*name) are not supported"}},
        BrokenScene{"SecondDocument", "nodes: []\n@---\nnodes: []\n", {"one YAML document"}}),
    [](const ::testing::TestParamInfo<BrokenScene>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quindle::testing
