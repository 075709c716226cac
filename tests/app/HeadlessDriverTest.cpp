/*
 * Checks the headless driver at two levels. The fixture tests build a small scene of buttons, send
 * commands straight to a HeadlessDriver and compare its JSON answers as text. The binary tests
 * start the built game as a process, feed it commands on standard input and look at its output,
 * its save folder and its exit code: 0 when every command succeeded, 1 after a failed command, 2
 * for a refused command line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "app/HeadlessDriver.h"
#include "platform/Button.h"
#include "platform/ImageView.h"
#include "platform/RecordingAudio.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"
#include "support/EngineFixture.h"
#include "support/GameBinary.h"
#include "support/TempFolder.h"

namespace quindle {
namespace {

using testing::EngineFixture;

// Counts the presses that reach a button, so a test can tell a real press from an answer that
// merely reports one.
class Clicks : public Script {
 public:
  int count = 0;
  void OnClicked() { ++count; }
};

class HeadlessDriverTest : public EngineFixture {
 protected:
  // Declared before the driver, whose hooks keep its address: members are built in this order and
  // destroyed in reverse, so the audio outlives the driver.
  RecordingAudio audio;
  // The item bar of this fixture: its start button "holds" Item005.
  static std::optional<std::string> ItemSlot(const std::string& item) {
    return item == "Item005" ? std::optional<std::string>("/Screen/StartButton") : std::nullopt;
  }
  // Only the audio and the item lookup are supplied; the hooks between them stay empty.
  HeadlessDriver driver{engine, DriverHooks{&audio, {}, {}, {}, {}, ItemSlot}};

  // Adds a pressable child at an offset from its parent. For a child of a root, {0, 0} is the
  // middle of the 720x1280 canvas, which is screen point 360,640. Siblings added later lie on top
  // of earlier ones, so the order of calls decides which button covers which.
  Node& ButtonNode(Node& parent, const std::string& name, Vec2 at) {
    Node& n = parent.AddChild(name);
    n.GetTransform().SetLocalPosition({at.x, at.y, 0});
    n.Add<ImageView>();
    // The counter has to exist before the button can be bound to it.
    auto& clicks = n.Add<Clicks>();
    n.Add<Button>().Bind(clicks, "OnClicked", &Clicks::OnClicked);
    return n;
  }
  // Gives the whole answer as one line of text, so a comparison also pins the order of the keys.
  std::string Run(const std::string& command) { return DumpLine(driver.Execute(command)); }
};

TEST_F(HeadlessDriverTest, TapPressesAButtonAsAFingerWouldOrSaysWhyNot) {
  Node& screen = Root("Screen");
  Node& start = ButtonNode(screen, "StartButton", {0, 0});
  Node& other = ButtonNode(screen, "Other", {200, 0});
  // Same place as Other and added after it, so it takes the tap meant for Other's centre.
  ButtonNode(screen, "Cover", {200, 0});
  Node& hidden = ButtonNode(screen, "Hidden", {-200, 0});
  hidden.SetActive(false);
  // A second StartButton under another root makes the bare name ambiguous. Its offset of 300 keeps
  // it away from the first one's centre, which must stay free for the taps below.
  ButtonNode(Root("Second"), "StartButton", {0, 300});
  (void)other;

  struct Case {
    std::string command;
    std::string answer;
  };
  // The raw strings need the J delimiter because some answers contain a parenthesis followed by a
  // quote, which would end a plain raw string. A hidden node is still found by name: tapping it is
  // an error, while asking whether it is shown succeeds with false. A tap on an empty spot also
  // succeeds, with null as the node tapped.
  const Case cases[] = {
      {"tap Screen/StartButton", R"J({"ok":true,"tapped":"/Screen/StartButton"})J"},
      {"tap StartButton",
       R"J({"ok":false,"error":"'StartButton' is ambiguous: /Screen/StartButton, /Second/StartButton"})J"},
      {"tap Nope", R"J({"ok":false,"error":"no node matches 'Nope'"})J"},
      {"tap Hidden", R"J({"ok":false,"error":"cannot tap: /Screen/Hidden is hidden"})J"},
      {"tap Other",
       R"J({"ok":false,"error":"cannot tap: /Screen/Other is covered at its centre by /Screen/Cover"})J"},
      {"tapxy 360 640", R"J({"ok":true,"tapped":"/Screen/StartButton"})J"},
      {"tapitem Item005", R"J({"ok":true,"tapped":"/Screen/StartButton"})J"},
      {"tapitem Item009", R"J({"ok":false,"error":"no item slot holds Item009"})J"},
      {"tapitem", R"J({"ok":false,"error":"tapitem takes one item, e.g. 'tapitem Item005'"})J"},
      {"tapxy 5 5", R"J({"ok":true,"tapped":null})J"},
      {"tapxy 5",
       R"J({"ok":false,"error":"tapxy takes screen coordinates X Y (0,0 is the top-left corner of the 720x1280 canvas)"})J"},
      {"wait soon", R"J({"ok":false,"error":"the time to wait must be a number, not 'soon'"})J"},
      {"key home",
       R"J({"ok":false,"error":"key takes 'back' (the device back key), 'escape' (the desktop's Escape) or 'space' (the hot-spot aid)"})J"},
      {"shown Hidden", R"J({"ok":true,"shown":false})J"},
      {"text Hidden", R"J({"ok":false,"error":"/Screen/Hidden has no text label"})J"},
      {"picture Screen/StartButton", R"J({"ok":true,"picture":null})J"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.command), c.answer) << c.command;
  }
  // Three commands in the table reach this button: the tap by full path, tapxy 360 640 at its
  // centre, and tapitem Item005 through ItemSlot. The ambiguous tap must not add a fourth.
  EXPECT_EQ(start.Get<Clicks>()->count, 3);
  start.Get<Button>()->SetUsable(false);
  EXPECT_EQ(Run("tap Screen/StartButton"),
            R"J({"ok":false,"error":"cannot tap: /Screen/StartButton is not usable now"})J");
}

TEST_F(HeadlessDriverTest, WaitAdvancesVirtualTimeAndSoundsAreTakenOnce) {
  // The answer gives the total time, not the step: 0.5, then 0.5 + 1 = 1.5.
  EXPECT_EQ(Run("wait 0.5"), R"J({"ok":true,"time":0.5})J");
  EXPECT_EQ(Run("wait 1"), R"J({"ok":true,"time":1.5})J");
  // One PlayOnce is recorded as two operations, a stop and then a play of the same name. Reading
  // them empties the list, so the second request finds nothing.
  audio.PlayOnce("input");
  EXPECT_EQ(
      Run("sounds"),
      R"J({"ok":true,"sounds":[{"op":"stopped","name":"input"},{"op":"played","name":"input"}]})J");
  EXPECT_EQ(Run("sounds"), R"J({"ok":true,"sounds":[]})J");
}

TEST_F(HeadlessDriverTest, StateListsWhatATapWouldReach) {
  Node& screen = Root("TitleScreen");
  ButtonNode(screen, "StartButton", {0, 0});
  // Shares StartButton's centre and is added later, so it alone is listed as tappable.
  ButtonNode(screen, "Covered", {0, 0}).SetName("Covered");
  std::string state = Run("state");
  EXPECT_NE(state.find(R"J("screen":"title")J"), std::string::npos) << state;
  EXPECT_NE(state.find(R"J("tappable":["/TitleScreen/Covered"])J"), std::string::npos) << state;
}

// The usage text and the answer to an unknown command come from the one table of commands.
TEST_F(HeadlessDriverTest, AnUnknownCommandNamesEveryCommandOfTheUsageText) {
  const std::string answer = Run("jump");
  // Searching backwards from position 0 can only match at the start, so this is a prefix test.
  EXPECT_EQ(answer.rfind(R"J({"ok":false,"error":"unknown command 'jump' (commands: tap, )J", 0),
            0u)
      << answer;
  std::istringstream usage(HeadlessDriver::Usage());
  std::string line;
  std::getline(usage, line);  // the heading
  while (std::getline(usage, line)) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    // The space before the name and the mark after it make the match exact: " tap," is not
    // satisfied by "tapxy,". The name quit closes the list, so a parenthesis follows it instead of
    // a comma.
    EXPECT_NE(answer.find(" " + name + (name == "quit" ? ")" : ",")), std::string::npos) << name;
  }
}

// The built binary, started as a user would, fed on standard input.
testing::BinaryRun RunHeadless(const std::string& input, const std::filesystem::path& saveDir) {
  return testing::RunGameBinary({{"--headless", "--save-dir", saveDir.string()}, input, {}});
}

TEST(HeadlessBinaryTest, AnswersOneJsonLineACommandAndExitsOneAfterAFailure) {
  testing::TempFolder save;
  testing::BinaryRun run = RunHeadless("state\nwait 1\ntap NoSuchNode\nquit\n", save.path());
  // The failed tap sets the exit code but does not end the run: the quit after it still gets its
  // answer.
  EXPECT_EQ(run.exitCode, 1);
  std::istringstream lines(run.out);
  std::vector<std::string> answers;
  for (std::string l; std::getline(lines, l);) {
    answers.push_back(l);
  }
  ASSERT_EQ(answers.size(), 4u) << run.out;
  EXPECT_EQ(answers[0].rfind(R"J({"ok":true,"screen":)J", 0), 0u);
  EXPECT_EQ(answers[2], R"J({"ok":false,"error":"no node matches 'NoSuchNode'"})J");
  EXPECT_EQ(answers[3], R"J({"ok":true})J");

  // The same commands without the failing tap, on the same folder, end with 0.
  run = RunHeadless("state\nwait 1\nquit\n", save.path());
  EXPECT_EQ(run.exitCode, 0) << run.out;
}

// Whatever bytes arrive, each command line gets one answer, and each answer is one line of valid
// JSON: bad UTF-8 and NUL bytes are never echoed raw, an endless line is refused without being
// split into words, and no command takes arguments it would ignore.
TEST(HeadlessBinaryTest, EveryAnswerIsOneLineOfValidJsonWhateverTheInput) {
  const testing::TempFolder folder;
  struct Line {
    std::string text;
    std::string error;  // what the answer's error must say; empty for a success
  };
  // The NUL case gives its length, 4 + 5 + 1 + 6 = 16 bytes, because a string built from the bare
  // literal would stop at the NUL. The long line is 3 MiB of x, a space and 1000 y. "quit now" is
  // refused and so must not end the run, or the lines after it would go unanswered.
  const std::vector<Line> lines = {
      {"tap \xff\xfe\xc3", "no node matches"},
      {std::string("tap Start\0Button", 16), "no node matches"},
      {"text \xed\xa0\x80", "no node matches"},
      {"\x80\x81 \x82", "unknown command"},
      {std::string(3 << 20, 'x') + " " + std::string(1000, 'y'), "longer than 4096 bytes"},
      {"state extra", "state takes no arguments"},
      {"sounds 1", "sounds takes no arguments"},
      {"links a b", "links takes no arguments"},
      {"log all", "log takes no arguments"},
      {"quit now", "quit takes no arguments"},
      {"wait 1 2", "wait takes a number of seconds"},
      {"tap A B", "tap takes one node path"},
      {"state", ""},
  };
  std::string input;
  for (const Line& l : lines) {
    input += l.text + "\n";
  }
  const testing::BinaryRun run = RunHeadless(input, folder.path() / "save");
  EXPECT_EQ(run.exitCode, 1);
  std::istringstream answers(run.out);
  std::size_t count = 0;
  for (std::string answer; std::getline(answers, answer); ++count) {
    // Stops at a surplus answer before it is used to index past the end of the lines.
    ASSERT_LT(count, lines.size()) << answer.substr(0, 200);
    SCOPED_TRACE(lines[count].text.substr(0, 40));
    nlohmann::json parsed;
    // The parser also rejects malformed UTF-8, so input bytes echoed raw would fail here.
    ASSERT_NO_THROW(parsed = nlohmann::json::parse(answer)) << answer.substr(0, 200);
    ASSERT_TRUE(parsed.is_object());
    // Bounds what is echoed: an answer repeating the 3 MiB line would far exceed this.
    EXPECT_LT(answer.size(), 20000u);
    if (lines[count].error.empty()) {
      EXPECT_EQ(parsed["ok"], true) << answer.substr(0, 200);
    } else {
      EXPECT_EQ(parsed["ok"], false);
      // A missing error reads as an empty string, which fails the search instead of throwing.
      EXPECT_NE(parsed.value("error", "").find(lines[count].error), std::string::npos)
          << answer.substr(0, 200);
    }
  }
  // Catches answers that are missing, which the loop alone would not notice.
  EXPECT_EQ(count, lines.size());
}

// Command lines the game cannot make sense of are refused before it starts, each with a message
// that says why: a script that is a folder, two modes at once, an empty folder to save in.
TEST(HeadlessBinaryTest, ACommandLineItCannotUseIsRefusedBeforeTheGameStarts) {
  const testing::TempFolder folder;
  const std::string dir = folder.path().string();
  // In the last case the faults are a comma-separated list, and the message must name the entry
  // that is wrong.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--headless", "--save-dir", dir + "/save", "--script", dir}, "is a folder, not a file"},
      {{"--headless", "--check", "--save-dir", dir + "/save"},
       "--headless and --check cannot be used together"},
      {{"--headless", "--save-dir", ""}, "--save-dir needs a path, not an empty value"},
      {{"--headless", "--save-dir", dir + "/save", "--save-faults", "write,melt"},
       "'melt' is not a save fault"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    const testing::BinaryRun run = testing::RunGameBinary({c.first, "", {}});
    EXPECT_EQ(run.exitCode, 2);
    // The message may come on either output stream.
    EXPECT_NE((run.out + run.err).find(c.second), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir + "/save")) << "the game did not start";
  }
}

TEST(HeadlessBinaryTest, AFreshSaveFolderHoldsTheFreshProgressRecordAfterStart) {
  testing::TempFolder save;
  // There is no quit here: the end of the input ends the run, still with exit code 0.
  const testing::BinaryRun run = RunHeadless("wait 1\n", save.path());
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::filesystem::path record = save.path() / "Quindle";
  // Must come before the size check, since file_size throws when the file is missing.
  ASSERT_TRUE(std::filesystem::exists(record));
  // Pins the exact size, so a change to the record's layout that alters its length shows up here.
  EXPECT_EQ(std::filesystem::file_size(record), 1239u);
}

TEST(HeadlessBinaryTest, TheShippedScenesPassTheChecker) {
  const testing::BinaryRun run = testing::RunGameBinary({{"--check"}, "", {}});
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

}  // namespace
}  // namespace quindle
