// The driver's screenshot answers as the file came out: a picture written whole is a success, a
// file that could not be written (a full disk, a missing folder) a failure that says why, with no
// empty file left standing for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/DriverAnswer.h"
#include "support/FileBytes.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;
using testing::AnswerIsOk;

TEST(ScreenshotWrite, AFileThatCannotBeWrittenIsAFailureAndLeavesNoEmptyFile) {
  testing::TempFolder work;
  testing::GameProcess game({"--save-dir", (work.path() / "save").string(), "--ads", "nofill"},
                            work.path() / "log.txt");
  const fs::path shot = work.path() / "shot.png";
  const std::string written = game.Ask("screenshot " + shot.string());
  EXPECT_TRUE(AnswerIsOk(written)) << written;
  const auto bytes = testing::FileBytes(shot);
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()) + 1, 3), "PNG");

  struct Case {
    std::string file;
    const char* why;
  };
  const std::vector<Case> cases = {
      {"/dev/full", "No space left on device"},
      {(work.path() / "gone" / "shot.png").string(), "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string answer = game.Ask("screenshot " + c.file);
    EXPECT_FALSE(AnswerIsOk(answer)) << answer;
    EXPECT_NE(answer.find(c.why), std::string::npos) << answer;
  }
  EXPECT_FALSE(fs::exists(work.path() / "gone"));
  EXPECT_EQ(game.Finish(), 1) << "a command failed";
}

}  // namespace
}  // namespace quindle
