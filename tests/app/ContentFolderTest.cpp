/*
 * Tests how ContentBeside finds the content near an executable's folder, and which content folder
 * Options settles on with and without a given path. Layout makes a temporary tree holding only the
 * bin folder; a test then adds the candidate folders it wants found.
 */
#include <gtest/gtest.h>

#include "app/ContentFolder.h"
#include "app/Options.h"
#include "platform/BuildInfo.h"
#include "support/TempFolder.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;

// An executable's folder deep enough in a temporary tree that every place the content is
// looked for stays inside the tree.
struct Layout {
  // Members are initialised in the order declared, so root must stay above bin, and bin above the
  // two paths derived from it.
  testing::TempFolder root;
  fs::path bin = root.path() / "a" / "b" / "c" / "bin";
  // Resolves any .. steps in the text alone, so the folder need not exist yet. The result is
  // compared as a path with what ContentBeside returns.
  fs::path installed = (bin / build_info::kInstalledContentDir).lexically_normal();
  fs::path inBuild = (bin / build_info::kBuildContentDir).lexically_normal();
  Layout() { fs::create_directories(bin); }
};

TEST(ContentFolder, TheInstalledContentComesFirstThenTheSourceTreesForABuildFolder) {
  {
    // Both candidates exist, so only the search order decides.
    Layout layout;
    fs::create_directories(layout.installed);
    fs::create_directories(layout.inBuild);
    EXPECT_EQ(ContentBeside(layout.bin), layout.installed);
  }
  {
    Layout layout;
    fs::create_directories(layout.inBuild);
    EXPECT_EQ(ContentBeside(layout.bin), layout.inBuild);
  }
}

TEST(ContentFolder, NoContentNamesTheFoldersLookedInAndTheOption) {
  Layout layout;
  try {
    ContentBeside(layout.bin);
    FAIL() << "no content, yet one was found";
  } catch (const NoContentError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(layout.installed.string()), std::string::npos) << message;
    EXPECT_NE(message.find(layout.inBuild.string()), std::string::npos) << message;
    EXPECT_NE(message.find("--content"), std::string::npos) << message;
  }
  // An empty executable folder ends in the same error.
  EXPECT_THROW(ContentBeside({}), NoContentError);
}

TEST(ContentFolder, ABinaryInItsBuildFolderReadsTheSourceTreesContentUnlessTold) {
  const fs::path source = fs::path(QUINDLE_SOURCE_DIR) / "content";
  // Compares the folders themselves, so two spellings of one path are equal.
  EXPECT_TRUE(fs::equivalent(Options::Parse({}).ContentDir(), source));
  EXPECT_EQ(Options::Parse({"--content", "/elsewhere/content"}).ContentDir(),
            fs::path("/elsewhere/content"));
}

}  // namespace
}  // namespace quindle
