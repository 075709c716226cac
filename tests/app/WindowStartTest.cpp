#include <gtest/gtest.h>

#include "support/GameBinary.h"
#include "support/TempFolder.h"

namespace quindle {
namespace {

// Someone starting the game where there is no display is told so first, and how to play
// without one, before anything else (the sound device, the scenes) has had its say.
TEST(WindowStartTest, WithoutADisplayTheFirstLineSaysSoAndNamesHeadless) {
  testing::TempFolder save;
  const testing::BinaryRun run =
      testing::RunGameBinary({{"--save-dir", save.path().string()},
                              "",
                              {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}});
  EXPECT_EQ(run.exitCode, 1);
  const std::string first = run.err.substr(0, run.err.find('\n'));
  EXPECT_EQ(first.rfind("quindle: no display", 0), 0u) << run.err;
  EXPECT_NE(first.find("--headless"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line only:\n" << run.err;
}

}  // namespace
}  // namespace quindle
