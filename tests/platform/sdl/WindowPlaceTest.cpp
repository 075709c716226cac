/*
 * Tables of inputs check two helpers: the text form of a window's place, which must survive a
 * round trip and be refused when malformed, and the choice of the screenshot folder. The folder
 * choice takes its settings as arguments, so the cases set no environment variables; only the
 * second test touches the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/PicturesFolder.h"
#include "platform/sdl/WindowGeometry.h"
#include "support/TempFolder.h"

namespace quindle {
namespace {

TEST(WindowGeometryTest, ReadsBackWhatItWroteAndRefusesAnythingElse) {
  const WindowGeometry g{-120, 80, 450, 800, true};
  EXPECT_EQ(EncodeWindowGeometry(g), "-120 80 450 800 1");
  EXPECT_EQ(DecodeWindowGeometry(EncodeWindowGeometry(g)), g);
  // Each string breaks the format in one way: four or six fields, a zero width, a height of 70000,
  // a flag other than 0 or 1, a doubled or trailing space, a letter, a newline, or a number beyond
  // 32 bits.
  for (const char* bad : {"", "1 2 3 4", "1 2 3 4 5 6", "1 2 0 800 0", "1 2 450 70000 0",
                          "1 2 450 800 2", "1  2 450 800 0", "1 2 450 800 0 ", "a 2 450 800 0",
                          "1 2 450 800 0\n", "99999999999 2 450 800 0"}) {
    EXPECT_FALSE(DecodeWindowGeometry(bad)) << "'" << bad << "'";
  }
}

TEST(PicturesFolderTest, ScreenshotsGoIntoAQuindleFolderOfThePicturesFolderNeverTheCurrentOne) {
  testing::TempFolder home;
  const std::string h = home.path().string();
  std::filesystem::create_directories(home.path() / ".config");
  // The stream is a temporary, so the file is flushed and closed before the cases read it.
  std::ofstream(home.path() / ".config" / "user-dirs.dirs")
      << "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  struct Case {
    const char* pictures;
    const char* configHome;
    const char* home;
    std::optional<std::filesystem::path> expected;
  };
  for (const Case& c : std::vector<Case>{
           {"/srv/pics", nullptr, h.c_str(), "/srv/pics/Quindle"},
           {nullptr, nullptr, h.c_str(), home.path() / "Bilder" / "Quindle"},
           {"relative/pics", nullptr, h.c_str(), home.path() / "Bilder" / "Quindle"},
           {nullptr, "/nonexistent", h.c_str(), home.path() / "Pictures" / "Quindle"},
           {"", nullptr, "/home/nobody-here", "/home/nobody-here/Pictures/Quindle"},
           {nullptr, nullptr, nullptr, std::nullopt},
           {nullptr, nullptr, "relative-home", std::nullopt},
       }) {
    EXPECT_EQ(ScreenshotFolderFrom(c.pictures, c.configHome, c.home), c.expected)
        << (c.pictures ? c.pictures : "(unset)") << " / " << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
}  // namespace quindle
