#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/HeadlessDriver.h"
#include "platform/Button.h"
#include "platform/ImageView.h"
#include "platform/RecordingAudio.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"
#include "support/EngineFixture.h"

namespace quindle {
namespace {

using testing::EngineFixture;

class Clicks : public Script {
 public:
  int count = 0;
  void OnClicked() { ++count; }
};

class HeadlessDriverTest : public EngineFixture {
 protected:
  RecordingAudio audio;
  // The item bar of this fixture: its start button "holds" Item005.
  static std::optional<std::string> ItemSlot(const std::string& item) {
    return item == "Item005" ? std::optional<std::string>("/Screen/StartButton") : std::nullopt;
  }
  HeadlessDriver driver{engine, DriverHooks{&audio, {}, {}, {}, {}, ItemSlot}};

  Node& ButtonNode(Node& parent, const std::string& name, Vec2 at) {
    Node& n = parent.AddChild(name);
    n.GetTransform().SetLocalPosition({at.x, at.y, 0});
    n.Add<ImageView>();
    auto& clicks = n.Add<Clicks>();
    n.Add<Button>().Bind(clicks, "OnClicked", &Clicks::OnClicked);
    return n;
  }
  std::string Run(const std::string& command) { return driver.Execute(command).Dump(); }
};

TEST_F(HeadlessDriverTest, TapPressesAButtonAsAFingerWouldOrSaysWhyNot) {
  Node& screen = Root("Screen");
  Node& start = ButtonNode(screen, "StartButton", {0, 0});
  Node& other = ButtonNode(screen, "Other", {200, 0});
  ButtonNode(screen, "Cover", {200, 0});
  Node& hidden = ButtonNode(screen, "Hidden", {-200, 0});
  hidden.SetActive(false);
  ButtonNode(Root("Second"), "StartButton", {0, 300});
  (void)other;

  struct Case {
    std::string command;
    std::string answer;
  };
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
      {"key home", R"J({"ok":false,"error":"key takes 'back' (the device back key)"})J"},
      {"shown Hidden", R"J({"ok":true,"shown":false})J"},
      {"text Hidden", R"J({"ok":false,"error":"/Screen/Hidden has no text label"})J"},
      {"picture Screen/StartButton", R"J({"ok":true,"picture":null})J"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.command), c.answer) << c.command;
  }
  EXPECT_EQ(start.Get<Clicks>()->count, 3);
  start.Get<Button>()->SetUsable(false);
  EXPECT_EQ(Run("tap Screen/StartButton"),
            R"J({"ok":false,"error":"cannot tap: /Screen/StartButton is not usable now"})J");
}

TEST_F(HeadlessDriverTest, WaitAdvancesVirtualTimeAndSoundsAreTakenOnce) {
  EXPECT_EQ(Run("wait 0.5"), R"J({"ok":true,"time":0.5})J");
  EXPECT_EQ(Run("wait 1"), R"J({"ok":true,"time":1.5})J");
  audio.PlayOnce("input");
  EXPECT_EQ(
      Run("sounds"),
      R"J({"ok":true,"sounds":[{"op":"stopped","name":"input"},{"op":"played","name":"input"}]})J");
  EXPECT_EQ(Run("sounds"), R"J({"ok":true,"sounds":[]})J");
}

TEST_F(HeadlessDriverTest, StateListsWhatATapWouldReach) {
  Node& screen = Root("TitleScreen");
  ButtonNode(screen, "StartButton", {0, 0});
  ButtonNode(screen, "Covered", {0, 0}).SetName("Covered");
  std::string state = Run("state");
  EXPECT_NE(state.find(R"J("screen":"title")J"), std::string::npos) << state;
  EXPECT_NE(state.find(R"J("tappable":["/TitleScreen/Covered"])J"), std::string::npos) << state;
}

// The built binary, started as a user would, fed on standard input.
int RunBinary(const std::string& input, const std::string& saveDir, std::string& output) {
  std::filesystem::path in = std::filesystem::path(saveDir) / "input.txt";
  std::filesystem::create_directories(saveDir);
  std::ofstream(in) << input;
  std::string command = std::string(QUINDLE_BINARY) + " --headless --save-dir '" + saveDir +
                        "/save' < '" + in.string() + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  output.clear();
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) {
    output.append(buf, n);
  }
  int status = pclose(pipe);
  return WEXITSTATUS(status);
}

TEST(HeadlessBinaryTest, AnswersOneJsonLineACommandAndExitsOneAfterAFailure) {
  std::string dir =
      (std::filesystem::temp_directory_path() / ("quindle-driver-" + std::to_string(::getpid())))
          .string();
  std::string out;
  EXPECT_EQ(RunBinary("state\nwait 1\ntap NoSuchNode\nquit\n", dir, out), 1);
  std::istringstream lines(out);
  std::vector<std::string> answers;
  for (std::string l; std::getline(lines, l);) {
    answers.push_back(l);
  }
  ASSERT_EQ(answers.size(), 4u) << out;
  EXPECT_EQ(answers[0].rfind(R"J({"ok":true,"screen":)J", 0), 0u);
  EXPECT_EQ(answers[2], R"J({"ok":false,"error":"no node matches 'NoSuchNode'"})J");
  EXPECT_EQ(answers[3], R"J({"ok":true})J");

  EXPECT_EQ(RunBinary("state\nwait 1\nquit\n", dir, out), 0) << out;
  std::filesystem::remove_all(dir);
}

TEST(HeadlessBinaryTest, AFreshSaveFolderHoldsTheFreshProgressRecordAfterStart) {
  std::string dir =
      (std::filesystem::temp_directory_path() / ("quindle-fresh-" + std::to_string(::getpid())))
          .string();
  std::string out;
  ASSERT_EQ(RunBinary("wait 1\n", dir, out), 0) << out;
  std::filesystem::path record = std::filesystem::path(dir) / "save" / "Quindle";
  ASSERT_TRUE(std::filesystem::exists(record));
  EXPECT_EQ(std::filesystem::file_size(record), 1239u);
  std::filesystem::remove_all(dir);
}

TEST(HeadlessBinaryTest, TheShippedScenesPassTheChecker) {
  std::string command = std::string(QUINDLE_BINARY) + " --check 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) {
    output.append(buf, n);
  }
  EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 0) << output;
}

}  // namespace
}  // namespace quindle
