#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/scene/ReadAhead.h"
#include "support/TempFolder.h"

namespace quindle::testing {
namespace {

// With one worker, files wait their turn: one taken before its turn is parsed by the taker, one
// being parsed is waited for, one queued starts when a worker is free; each reads as parsed
// alone, problems and read errors included.
TEST(ReadAheadTest, EveryFileReadsAsParsedAloneWhicheverThreadParsesIt) {
  TempFolder folder;
  auto file = [&](const std::string& name) { return (folder.path() / name).string(); };
  std::ofstream(file("a.yaml")) << "nodes:\n  - name: A\n";
  std::ofstream(file("b.yaml")) << "nodes:\n  - name: B\n    rect: [1\n";
  std::ofstream(file("c.yaml")) << "nodes:\n  - {name: C, name: D}\n";
  const std::string missing = file("missing.yaml");

  ReadAhead ahead(1);
  for (const char* name : {"a.yaml", "b.yaml", "c.yaml", "missing.yaml", "a.yaml"}) {
    ahead.Request(file(name));
  }
  for (const char* name : {"c.yaml", "a.yaml", "missing.yaml", "b.yaml", "never-asked.yaml"}) {
    ParsedSceneFile taken = ahead.Take(file(name));
    ParsedSceneFile alone = ParseSceneFile(file(name));
    EXPECT_EQ(taken.readError, alone.readError) << name;
    EXPECT_EQ(taken.document, alone.document) << name;
    ASSERT_EQ(taken.problems.size(), alone.problems.size()) << name;
    for (std::size_t i = 0; i < taken.problems.size(); ++i) {
      EXPECT_EQ(taken.problems[i].ToString(), alone.problems[i].ToString()) << name;
    }
  }
  EXPECT_FALSE(ParseSceneFile(file("b.yaml")).problems.empty()) << "the fixture has problems";
  EXPECT_TRUE(ParseSceneFile(missing).readError.has_value());
}

}  // namespace
}  // namespace quindle::testing
