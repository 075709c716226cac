#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "hints/HintDialogFixture.h"
#include "hints/HintList.h"
#include "hints/TamselHintDialog.h"
#include "stage/StageProgress.h"
#include "state/DataManager.h"

namespace quindle {
namespace {

using testing::HintDialogFixture;

// What each step of the stage does to the progress record, in the order the stage is solved:
// Gn gets ItemN (into the bar), Un uses it up, Nn takes it back to never got, Fn solves
// LogicFlagN. Written from the stage's walkthrough, independently of the hint list's tests.
const std::vector<std::string> kSteps = {
    "G1",  "G2",  "G3",      "U2",      "U3",      "G4",      "U4",      "G5",          "U1",
    "F4",  "G7",  "G6",      "G8",      "G10",     "G11",     "U11 G12", "U8",          "U12",
    "U6",  "G13", "U13 G14", "U14",     "G15",     "G16",     "U16",     "G17",         "G20",
    "G9",  "U9",  "G21",     "G18",     "G19",     "G22",     "U22 G23", "U23 U19 G24", "U24 G25",
    "U25", "F16", "G26",     "U26 G30", "U30 G31", "U31 G32", "U32 G33"};

// The steps whose hint comes with an answer.
const std::set<int> kStepsWithAnswers = {1,  3,  6,  10, 14, 17, 18, 19, 24, 27,
                                         28, 30, 31, 33, 37, 38, 41, 42, 43};

// The record's item states and solved flags, built up in memory change by change.
struct Record {
  std::map<ItemTypes, ItemStatus> items;
  std::set<LogicFlags> clear;

  void Apply(const std::string& changes) {
    std::istringstream words(changes);
    std::string word;
    while (words >> word) {
      const int number = std::stoi(word.substr(1));
      const auto item = static_cast<ItemTypes>(number - 1);
      switch (word[0]) {
        case 'G':
          items[item] = ItemStatus::Belonging;
          break;
        case 'U':
          items[item] = ItemStatus::Used;
          break;
        case 'N':
          items[item] = ItemStatus::None;
          break;
        case 'F':
          clear.insert(static_cast<LogicFlags>(number - 1));
          break;
        default:
          FAIL() << "no such change: " << word;
      }
    }
  }
};

// A record in which the steps before `step` are done.
Record ProgressUpTo(int step) {
  Record record;
  for (int i = 1; i < step; ++i) {
    record.Apply(kSteps.at(i - 1));
  }
  return record;
}

// Makes the record the stored one, from a fresh start.
void Store(const Record& record) {
  DataManager::Instance().ResetData();
  testing::ApplyProgress(
      {{record.items.begin(), record.items.end()}, {record.clear.begin(), record.clear.end()}});
}

const HintRow& Row(int number) {
  return HintList::Rows()[number - 1];
}

class HintContentTest : public HintDialogFixture {};

TEST_F(HintContentTest, EachRecordGetsTheHintOfTheFirstStepNotDoneInBothLanguages) {
  const int lastRow = static_cast<int>(kSteps.size()) + 1;  // every step done
  // The hint is bought once with a video; after that the dialog is asked for the hint as the
  // video's reward asks for it, for each record.
  ASSERT_NO_FATAL_FAILURE(BuyHint());
  Press("HintCloseButton");
  HintDialog& dialog = *At("HintDialog").Get<TamselHintDialog>();
  for (int step = 1; step <= lastRow; ++step) {
    Store(ProgressUpTo(step));
    const bool hasAnswer = kStepsWithAnswers.contains(step);
    for (const char* language : {"ja", "en"}) {
      SCOPED_TRACE("step " + std::to_string(step) + ", " + language);
      device->language = language;
      Press("HintButton");
      dialog.ShowHint();
      ASSERT_TRUE(Shown("HintUI"));

      const bool ja = device->language == "ja";
      EXPECT_EQ(Text("HintText"), ja ? Row(step).jHint : Row(step).eHint);
      EXPECT_EQ(Text("AnswerText"), ja ? Row(step).jAnswer : Row(step).eAnswer);
      EXPECT_EQ(Shown("HintAnswerButton"), hasAnswer);
      EXPECT_FALSE(Shown("AnswerText"));
      EXPECT_EQ(ClosePosition(), (Vec3{hasAnswer ? 180.0f : 0.0f, kAuthoredClosePosition.y, 0}));
      Press("HintCloseButton");
    }
  }
}

TEST_F(HintContentTest, TextsKeepTheirExactPunctuationAndSpacing) {
  struct Case {
    int row;
    std::string_view jHint, eHint, jAnswer, eAnswer;
  };
  const Case cases[] = {
      {1, "家の前にある左の花壇を調べてみよう",
       "Examine the left flower bed in front of the house.",
       "庭の真ん中の箱に蜂が飛んだ花の色を入力しよう(蜂の模様を確認しよう)",
       "Input the color of the flower that bees flew into the box in the middle of the garden."},
      {22, "カギを使って、キッチンの棚を開けてみよう",
       "Open the cupboard in the kitchen using  the key.", "", ""},
      {24, "書斎の机の上にある本の表紙を確認しよう",
       "Check the  of the book on the desk in the den.",
       "キッチンの棚にある箱に本の表紙の模様を入力しよう(箱の模様と同じ模様を探そう)",
       "Enter the pattern of the cover of the book, on the box in  the capboard in the "
       "kitchen.(Look for the pattern on the box.)"},
      {44, "出来上がった薬をねこさんに渡そう", "Give the potion to the cat.", "", ""},
  };
  ASSERT_EQ(HintList::Rows().size(), 44u);
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row));
    EXPECT_EQ(Row(c.row).jHint, c.jHint);
    EXPECT_EQ(Row(c.row).eHint, c.eHint);
    EXPECT_EQ(Row(c.row).jAnswer, c.jAnswer);
    EXPECT_EQ(Row(c.row).eAnswer, c.eAnswer);
  }
}

TEST_F(HintContentTest, ItemsThatLeaveTheBarOrComeBackMoveTheHintAsTheStageGoes) {
  struct Case {
    const char* name;
    int doneUpTo;  // the steps before this one are done
    std::vector<std::string> then;
    int expectedRow;
  };
  const Case cases[] = {
      // An item got and used up since still counts as got.
      {"the broom used up", 1, {"U1"}, 2},
      // A wrong candy gives back the empty flask and takes the liquid away, so the list asks
      // for the liquid again; a later flask stage used up in that attempt stays got, so once
      // the liquid is back the list goes on at the first stage never got.
      {"a wrong first candy", 41, {"N30 G26"}, 40},
      {"a wrong first candy, liquid again", 41, {"N30 G26", "U26 G30"}, 41},
      {"a wrong second candy", 42, {"U31 N30 G26"}, 40},
      {"a wrong second candy, liquid again", 42, {"U31 N30 G26", "U26 G30"}, 42},
      {"a wrong third candy, liquid again", 43, {"U32 N30 G26", "U26 G30"}, 43},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record record = ProgressUpTo(c.doneUpTo);
    for (const std::string& changes : c.then) {
      record.Apply(changes);
    }
    Store(record);
    EXPECT_EQ(&HintList::Choose(DataManager::Instance()), &Row(c.expectedRow));
  }
}

}  // namespace
}  // namespace quindle
