// A game started in a window on a save folder that another game holds says so in the window, in
// the player's language, and leaves the folder as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "app/FolderInUseNotice.h"
#include "app/GameSetup.h"
#include "app/Options.h"
#include "platform/save/SaveFolder.h"
#include "platform/sdl/Window.h"
#include "support/TempFolder.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;

// Each name in the folder with its size and time of last change: what touching it would change.
std::set<std::string> Listing(const fs::path& folder) {
  std::set<std::string> listing;
  for (const auto& entry : fs::directory_iterator(folder)) {
    listing.insert(entry.path().filename().string() + " " +
                   std::to_string(entry.is_regular_file() ? entry.file_size() : 0) + " " +
                   std::to_string(entry.last_write_time().time_since_epoch().count()));
  }
  return listing;
}

// Runs under xvfb-run from ctest (see CMakeLists.txt); skipped where there is no display.
TEST(WindowUnderXvfb, AFolderInUseIsSaidInTheWindowInThePlayersLanguage) {
  if (std::getenv("DISPLAY") == nullptr) {
    GTEST_SKIP() << "no display; ctest runs this under xvfb-run";
  }
  testing::TempFolder work;
  const fs::path save = work.path() / "save";
  SaveFolder other(save);
  ASSERT_EQ(other.Lock(), std::nullopt);
  other.WriteBytes("Quindle", {});
  const auto before = Listing(save);

  for (const char* language : {"en", "ja"}) {
    SCOPED_TRACE(language);
    Options options = Options::Parse({"--save-dir", save.string(), "--lang", language, "--content",
                                      QUINDLE_SOURCE_DIR "/content"});
    std::optional<std::string> text;
    try {
      GameSetup setup(options, Presentation::Window);
      ADD_FAILURE() << "the game started on a folder in use";
    } catch (const SaveFolderInUseError& e) {
      text = FolderInUseText(e, language);
    }
    ASSERT_TRUE(text);
    EXPECT_NE(text->find(save.string()), std::string::npos) << *text;

    WindowOptions window;
    PixelImage shown;
    int frames = 0;
    window.afterFrame = [&](WindowProbe& probe) {
      if (++frames == 3) {
        shown = probe.Pixels();
        probe.SavePicture(work.path() / "notice.png");
        if (const char* keep = std::getenv("QUINDLE_KEEP_SCREENSHOT")) {
          probe.SavePicture(std::string(keep) + "." + language + ".png");
        }
        probe.Close();
      }
    };
    EXPECT_EQ(ShowNoticeInWindow(*text, window), 1);
    ASSERT_NE(shown.width, 0);
    // The text stands out from the plain screen behind it: many shades where the glyphs are
    // smoothed.
    std::set<std::uint32_t> colours;
    for (const Rgba& p : shown.pixels) {
      colours.insert(static_cast<std::uint32_t>(p.r << 16 | p.g << 8 | p.b));
    }
    EXPECT_GT(colours.size(), 20u) << "the window shows no text";
  }
  EXPECT_EQ(Listing(save), before) << "the folder was touched";
}

}  // namespace
}  // namespace quindle
