#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TextAnimation.h"
#include "platform/TextWrap.h"

namespace quindle {
namespace {

using ::testing::ElementsAreArray;

// Every character as wide as every other: a width is a count of characters.
float Characters(std::string_view text) {
  return static_cast<float>(TextAnimation::CountCharacters(text));
}

std::vector<std::string> Wrap(std::string_view text, float width) {
  std::vector<std::string> lines;
  for (std::string_view line : WrapText(text, width, Characters, WritingLanguage(text))) {
    lines.emplace_back(line);
  }
  return lines;
}

TEST(TextWrapTest, BreaksWhereReadersOfTheLanguageExpect) {
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      // "、" and "。" stay with the character before them.
      {"鍵は、窓のそばにある。", 2, {"鍵", "は、", "窓の", "そば", "にあ", "る。"}},
      {"鍵は窓のそばにある。よく探してください。",
       9,
       {"鍵は窓のそばに", "ある。よく探して", "ください。"}},
      // A closing bracket never starts a line, an opening one never ends one.
      {"「ファイル」を開く", 5, {"「ファイ", "ル」を開く"}},
      // Nor does a small kana or the long vowel mark.
      {"ちょっとパーティー", 3, {"ちょっ", "とパー", "ティー"}},
      // Phrases are kept whole where one fits.
      {"カーテンをちょっと開けてください。", 8, {"カーテンを", "ちょっと開けて", "ください。"}},
      // Latin words are split only when one alone is wider than the line.
      {"The key is under the blue vase", 12, {"The key is", "under the", "blue vase"}},
      {"a supercalifragilistic word", 10, {"a", "supercalif", "ragilistic", "word"}},
      // Mixed text.
      {"Quindleを楽しんでいただけましたか？ストアで評価をお願いします。",
       12,
       {"Quindleを楽しんで", "いただけましたか？", "ストアで評価を", "お願いします。"}},
      // An exact fit stays on one line.
      {"abc def", 7, {"abc def"}},
      {"abc def", 6, {"abc", "def"}},
      {"ちょっと待って", 7, {"ちょっと待って"}},
      // Line breaks are kept, also empty lines; a width of 0 breaks only there.
      {"one two\n\nthree", 5, {"one", "two", "", "three"}},
      {"one two\nthree", 0, {"one two", "three"}},
      {"", 5, {""}},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(Wrap(c.text, c.width), ElementsAreArray(c.lines)) << c.text;
  }
}

TEST(TextWrapTest, JapaneseTextIsTheTextWithKanaOrKanji) {
  EXPECT_EQ(WritingLanguage("ヒント"), "ja");
  EXPECT_EQ(WritingLanguage("Quindleを楽しんで"), "ja");
  EXPECT_EQ(WritingLanguage("脱出"), "ja");
  EXPECT_EQ(WritingLanguage("Escape!"), "en");
  EXPECT_EQ(WritingLanguage(""), "en");
}

}  // namespace
}  // namespace quindle
