/*
 * Tests Options::Parse on argument lists without starting the game. Accepted lists are checked by
 * the fields they set, refused ones by UsageError and, for conflicts and bad values, by the reason
 * it gives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace quindle {
namespace {

TEST(Options, TheMainSceneIsPickedByAPlainNameAmongTheContentsScenes) {
  EXPECT_EQ(Options::Parse({}).mainScene, "main");
  EXPECT_EQ(Options::Parse({"--main-scene", "workshop"}).mainScene, "workshop");
  // Folder parts and extensions are refused, and so is loader, although it is a plain name.
  for (const char* bad : {"", "../main", "/tmp/x", "stage/garden", "main.yaml", "loader"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Options::Parse({"--main-scene", bad}), UsageError);
  }
  EXPECT_THROW(Options::Parse({"--main-scene"}), UsageError) << "the name is missing";
}

TEST(Options, ConflictingModesAndEmptyPathsAreRefusedWithTheReason) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // The text needs only to be part of the message, so the words around it are free to change.
  const Case cases[] = {
      {{"--headless", "--check"}, "--headless and --check cannot be used together"},
      {{"--check", "--version"}, "--check and --version cannot be used together"},
      {{"--save-dir", ""}, "--save-dir needs a path, not an empty value"},
      {{"--headless", "--script", ""}, "--script needs a path"},
      {{"--content", ""}, "--content needs a path"},
      {{"--save-faults", "write,melt"}, "'melt' is not a save fault"},
      {{"--save-faults", ""}, "'' is not a save fault"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    try {
      Options::Parse(c.args);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  // Repeating one mode is no conflict.
  EXPECT_EQ(Options::Parse({"--headless", "--headless"}).mode, RunMode::Headless);
  // The faults keep the order given, and ok becomes SaveFault::None.
  EXPECT_EQ(Options::Parse({"--save-faults", "ok,write,full"}).saveFaults,
            (std::vector<SaveFault>{SaveFault::None, SaveFault::Write, SaveFault::Full}));
}

}  // namespace
}  // namespace quindle
