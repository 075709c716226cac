/*
 * Checks that reading a long YAML sequence in pieces gives the same result as reading it whole.
 * Rooms builds a text of 600 items, optionally with a disturbing fragment in one of them; ReadIt
 * reads it either way, and ExpectSameAsWhole compares values and problems. SplitLongSequence is
 * also called directly, to show whether a text was really cut or refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/YamlReader.h"
#include "platform/scene/YamlSplit.h"

namespace quindle {
namespace {

constexpr std::size_t kItems = 600;

// A long list of rooms in the shapes scenes use, with `extra` placed inside item `at`.
std::string Rooms(const std::string& extra = "", std::size_t at = 0) {
  std::string yaml = "# the stage\nnodes:\n  - name: Stage\n    children:\n";
  for (std::size_t i = 0; i < kItems; ++i) {
    std::string n = std::to_string(i);
    yaml += "      - name: Room" + n + "\n        rect: [0, " + n + ", 10, 10]\n";
    // Apostrophes and hashes appear inside quotes, in plain text and in comments, so a scan that
    // mistakes one for an opening quote or a comment loses its place. The blank line and the empty
    // list entry test the same scan.
    yaml += "        components:\n        - {type: TextLabel, text: \"it's #" + n + "\"}\n";
    yaml += "        - type: Room\n          title: Hall's door  # not a quote\n\n";
    yaml += "          sprites:\n          - 'a''b.svg'\n          -\n";
    if (i == at) {
      // The fragment follows the sprites list; at ten spaces of indentation it becomes another key
      // of the Room component.
      yaml += extra;
    }
  }
  // A shallower item after the long list checks that the list's end is found and the rest is kept.
  yaml += "  - name: Last\n";
  return yaml;
}

struct Read {
  std::optional<SceneValue> value;
  std::vector<std::string> problems;
};

Read ReadIt(const std::string& text, bool parallel) {
  std::vector<Problem> problems;
  Read read{ReadYaml(text, "s.yaml", problems, parallel), {}};
  for (const Problem& p : problems) {
    read.problems.push_back(p.ToString());
  }
  return read;
}

void ExpectSameAsWhole(const std::string& text) {
  Read whole = ReadIt(text, false);
  Read parallel = ReadIt(text, true);
  EXPECT_EQ(parallel.problems, whole.problems);
  // Stops here if just one read gave a value, so the dereferences below are valid.
  ASSERT_EQ(parallel.value.has_value(), whole.value.has_value());
  if (whole.value) {
    EXPECT_TRUE(*parallel.value == *whole.value) << "values or marks differ";
  }
}

TEST(SceneYamlSplitTest, LongSequenceReadInPiecesEqualsTheWholeRead) {
  std::string text = Rooms();
  auto split = SplitLongSequence(text, 512, 4);
  ASSERT_TRUE(split.has_value());
  EXPECT_EQ(split->chunks.size(), 4u);
  ExpectSameAsWhole(text);
  Read read = ReadIt(text, true);
  ASSERT_TRUE(read.value);
  // Equality alone would hold if both reads lost the same items, so the count is checked too.
  EXPECT_EQ(read.value->Find("nodes")->items[0].Find("children")->items.size(), kItems);
}

TEST(SceneYamlSplitTest, TextThatCannotBeCutByLinesIsReadWhole) {
  struct Case {
    const char* name;
    std::string extra;
  };
  // In the first two cases a continuation line starts with six spaces and a dash, just like a real
  // item; cutting there would split one value in two.
  const std::vector<Case> cases = {
      {"flow list over lines", "          more: [a,\n      - b]\n"},
      {"quoted text over lines", "          more: \"a\n      - b\"\n"},
      {"block scalar", "          more: |\n            - text\n"},
      {"folded block scalar", "          more: >-\n            text\n"},
      {"complex key", "          ? [a]\n          : b\n"},
      {"tab indentation", "\t  more: 1\n"},
      {"document marker", "---\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = Rooms(c.extra, 300);
    EXPECT_FALSE(SplitLongSequence(text, 512, 4).has_value());
    ExpectSameAsWhole(text);
  }
}

TEST(SceneYamlSplitTest, ProblemsInsideAPieceAreThoseOfTheWholeRead) {
  // The first fragment repeats the title key that the component already has; the second leaves a
  // flow list broken.
  for (const std::string& extra : {std::string("          title: twice\n"),
                                   std::string("          broken: [a, b\n          c: ]\n")}) {
    // Item 550 lies far into the list, so a position counted from the start of a piece would not
    // match the whole read.
    std::string text = Rooms(extra, 550);
    Read read = ReadIt(text, true);
    // Keeps the comparison from passing on two empty lists of problems.
    EXPECT_FALSE(read.problems.empty());
    ExpectSameAsWhole(text);
  }
}

}  // namespace
}  // namespace quindle
