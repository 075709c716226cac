#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "app/HintRowsReport.h"
#include "app/Json.h"
#include "stage/HintList.h"

namespace quindle {
namespace {

// "Item024" / "LogicFlag016": the name scenes write for a 0-based id.
std::string Numbered(const char* prefix, int id) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%03d", prefix, id + 1);
  return name;
}

// The tools follow the stage by what --hint-rows prints: it must be the game's own list, row
// for row, the test's kind and id included.
TEST(HintRowsReport, PrintsEveryRowOfTheStagesWalkthroughAsTheGameChoosesFromIt) {
  std::ostringstream out;
  PrintHintRows(out);
  std::istringstream lines(out.str());
  std::string line;
  std::size_t n = 0;
  const auto rows = HintList::Rows();
  while (std::getline(lines, line)) {
    ASSERT_LT(n, rows.size()) << line;
    SCOPED_TRACE("row " + std::to_string(n + 1));
    const Json printed = Json::parse(line);
    const HintRow& row = rows[n++];
    EXPECT_EQ(printed["row"], n);
    if (!row.done) {
      EXPECT_TRUE(printed["test"].is_null());
      EXPECT_FALSE(printed.contains("id"));
    } else {
      const HintTest& test = *row.done;
      const char* kind = test.kind == HintTest::Kind::GotItem    ? "GotItem"
                         : test.kind == HintTest::Kind::UsedItem ? "UsedItem"
                                                                 : "ClearFlag";
      EXPECT_EQ(printed["test"], kind);
      EXPECT_EQ(printed["id"], test.kind == HintTest::Kind::ClearFlag
                                   ? Numbered("LogicFlag", static_cast<int>(test.flag))
                                   : Numbered("Item", static_cast<int>(test.item)));
    }
    EXPECT_EQ(printed["jHint"], row.jHint);
    EXPECT_EQ(printed["eHint"], row.eHint);
    EXPECT_EQ(printed["jAnswer"], row.jAnswer);
    EXPECT_EQ(printed["eAnswer"], row.eAnswer);
  }
  EXPECT_EQ(n, rows.size());
}

}  // namespace
}  // namespace quindle
