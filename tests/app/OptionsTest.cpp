#include <gtest/gtest.h>

#include "app/Options.h"

namespace quindle {
namespace {

TEST(Options, TheMainSceneIsPickedByAPlainNameAmongTheContentsScenes) {
  EXPECT_EQ(Options::Parse({}).mainScene, "main");
  EXPECT_EQ(Options::Parse({"--main-scene", "workshop"}).mainScene, "workshop");
  for (const char* bad : {"", "../main", "/tmp/x", "stage/garden", "main.yaml", "loader"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Options::Parse({"--main-scene", bad}), UsageError);
  }
  EXPECT_THROW(Options::Parse({"--main-scene"}), UsageError) << "the name is missing";
}

}  // namespace
}  // namespace quindle
