#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "hints/HintDialogFixture.h"
#include "stage/HintList.h"
#include "stage/StageProgress.h"
#include "stage/TamselHintDialog.h"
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

// Every row of the stage's hint list, written out here from the stage's design so that the
// texts the dialog shows are checked against it, not against the list the code keeps:
// Japanese hint, English hint, Japanese answer, English answer ("" for no answer).
struct HintTexts {
  std::string_view jHint, eHint, jAnswer, eAnswer;
};
const HintTexts kHintTexts[] = {
    {"家の前にある左の花壇を調べてみよう", "Examine the left flower bed in front of the house.",
     "庭の真ん中の箱に蜂が飛んだ花の色を入力しよう(蜂の模様を確認しよう)",
     "Input the color of the flower that bees flew into the box in the middle of the garden."},
    {"家の前にある右の花壇を調べてみよう", "Examine the right flower bed in front of the house.",
     "", ""},
    {"湖の方にある門を調べてみよう", "Examine the gate near the lake.",
     "ホウキを使って、カギを取ってみよう", "Take the key with a broom."},
    {"ペンチを使って、家のドアの針金を切ろう", "Cut the wire of the door of the house with pliers.",
     "", ""},
    {"持っているカギを使って、家のドアを開けよう",
     "Open the door of the house with the key you have.", "", ""},
    {"書斎の本棚にある本の背表紙を確認しよう", "Examine the books on the bookshelf in the den.",
     "書斎にある箱に背表紙の模様の傾きを入力しよう(黄色い点の位置を確認しよう)",
     "Enter the inclination of the book's pattern on the box in the den.(Confirm the yellow dot "
     "position.)"},
    {"持っているカギを使って、キッチンのドアを開けよう",
     "Open the door of the kitchen with the key you have.", "", ""},
    {"キッチンのテーブルの上を調べてみよう", "Examine on the table in the kitchen.", "", ""},
    {"ホウキを使って小部屋のゴミを片付けよう",
     "Clean up the garbage in the small room with a broom.", "", ""},
    {"キッチンのテーブルの上のお皿の模様と書斎の時計の模様を確認しよう",
     "Examine the dish on the table in the kitchen and the clock on the bookshelf in the den.",
     "地下の入口に時計の模様の位置にあるお皿の模様を入力しよう(黒丸と十字の模様を合わせよう)",
     "Enter the pattern of the dish located at the pattern of the clock, at the enterance of the "
     "basement.(Confirm the black circle and the cross.)"},
    {"地下のおりの前を調べよう", "Examine in front of the cage in the basement.", "", ""},
    {"湖でビンを使って、水を手に入れよう", "Get water with a bin at the lake.", "", ""},
    {"湖で網を使って、貝を手に入れよう", "Get a shell with a net at the lake.", "", ""},
    {"書斎の試験管と小部屋の床にある動物の絵を調べてみよう",
     "Examine the test tubes in the den and animal paintings on the floor in the small room.",
     "キッチンの壺に試験管の液体の高さを入力しよう(動物の絵と試験管の液体の色を合わせよう)",
     "Enter the height of the liquid in the test tubes, on the pod in the kitchen. (Match the "
     "color of animal paintings with the color of the liquid in the test tubes.)"},
    {"レンチを使って、庭の真ん中のフタを開けよう",
     "Use a wrench to open the lid in the middle of the garden.", "", ""},
    {"家の前にある右の花壇で、鎌を使って花を手に入れよう",
     "Get a flower using a sickle on the right flower bed in front of the house.", "", ""},
    {"地下室にある窯に書斎の机の上の本に書いてある順番にアイテムを入れよう",
     "Put items in the pot in the basement, in the order written on the book on the desk in the "
     "den.",
     "まずは貝を入れよう", "Put the shell in the pot in the basement."},
    {"地下室にある窯に書斎の机の上の本に書いてある順番にアイテムを入れよう",
     "Put items in the pot in the basement, in the order written on the book on the desk in the "
     "den.",
     "花を入れよう", "Put the flower in the pot in the basement."},
    {"地下室にある窯に書斎の机の上の本に書いてある順番にアイテムを入れよう",
     "Put items in the pot in the basement, in the order written on the book on the desk in the "
     "den.",
     "水を入れよう", "Put the water in the pot in the basement."},
    {"地下室にある窯の中を調べてみよう", "Examine in the pot in the basement.", "", ""},
    {"持っているカプセルを調べてみよう", "Examine the capsule you have.", "", ""},
    {"カギを使って、キッチンの棚を開けてみよう", "Open the cupboard in the kitchen using  the key.",
     "", ""},
    {"キッチンの棚の中を調べてみよう", "Examine in the cupboard in the kitchen.", "", ""},
    {"書斎の机の上にある本の表紙を確認しよう", "Check the  of the book on the desk in the den.",
     "キッチンの棚にある箱に本の表紙の模様を入力しよう(箱の模様と同じ模様を探そう)",
     "Enter the pattern of the cover of the book, on the box in  the capboard in the kitchen.(Look "
     "for the pattern on the box.)"},
    {"レバーを使って庭の左側にある門を開けよう",
     "Open the gate on the left of the garden using the lever.", "", ""},
    {"庭の左側にいるくまさんに話しかけよう", "Talk to the bear on the left of the garden.", "", ""},
    {"キッチンにある絵を確認しよう", "Examine the pictures in the kitchen.",
     "庭の左側にある印が付いている木の下をスコップで掘ってみよう",
     "Dig under the tree with a sign on the left of the garden using a shovel."},
    {"書斎にあるフラスコの置物を調べてみよう", "Examine the flask objects in the den.",
     "庭の左側にある箱にフラスコの置物の大きさを入力しよう",
     "Enter the size of the flask objects on the box on the left of the garden."},
    {"湖のアシカにキャンディーをあげよう", "Give the candy to the sea lion on the lake.", "", ""},
    {"キッチンにある絵を確認しよう", "Examine the pictures in the kitchen.",
     "島にある草の下をスコップで掘ってみよう", "Dig under the grass on the island using a shovel."},
    {"書斎にある写真を調べてみよう", "Examine the picture in the den.",
     "島にある箱に持っているパネルを写真の通りにはめよう",
     "Put the panels in the box on the island as shown in the picture."},
    {"庭の左側にいるくまさんにリュートを渡そう",
     "Give the lute to the bear on the left of the garden.", "", ""},
    {"島に泳いでいるときの水しぶきを確認しよう",
     "Check the direction of the splash when swimming on the island.",
     "島にある箱に水しぶきの方向を順番にタップしよう",
     "Tap the direction of the splash in order, on the box on the island."},
    {"持っているマッチに火をつけよう", "Light a match you have.", "", ""},
    {"マッチを使って羽に火をつけよう", "Put a fire on the feather using a match.", "", ""},
    {"地下室にある窯に燃える羽で火をつけよう",
     "Put a fire on firewoods under the pot in the basement with a burning feather.", "", ""},
    {"書斎にある写真を調べてみよう", "Examine the picture in the den.",
     "書斎の机の上に水晶玉を置こう", "Put a crystal ball on the desk in the den."},
    {"水晶玉で見た地下室の壁を調べてみよう",
     "Examine the wall of the basement as you saw with a crystal ball.",
     "水晶玉で見た矢印の順番に壁の模様をタップしよう",
     "Tap the pattern of wall paintings in order of the arrow as you saw with a crystal ball."},
    {"地下のおりの中を調べよう", "Examine in the cage in the basement.", "", ""},
    {"フラスコを使って、地下室にある窯の液体を手に入れよう",
     "Get the liquid in the pot in the basement with a flask.", "", ""},
    {"フラスコに書斎の机の上の本に書いてある順番にアイテムを入れよう",
     "Put items in the flask, in the order written on the book on the desk in the den.",
     "オリの中にある青いアメを入れよう",
     "Put the blue candy in the flask.(Candies is in the cage.)"},
    {"フラスコに書斎の机の上の本に書いてある順番にアイテムを入れよう",
     "Put items in the flask, in the order written on the book on the desk in the den.",
     "オリの中にある赤いアメを入れよう",
     "Put the red candy in the flask.(Candies is in the cage.)"},
    {"フラスコに書斎の机の上の本に書いてある順番にアイテムを入れよう",
     "Put items in the flask, in the order written on the book on the desk in the den.",
     "オリの中にある黄色いアメを入れよう",
     "Put the yellow candy in the flask.(Candies is in the cage.)"},
    {"出来上がった薬をねこさんに渡そう", "Give the potion to the cat.", "", ""},
};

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
      const HintTexts& texts = kHintTexts[step - 1];
      EXPECT_EQ(Text("HintText"), ja ? texts.jHint : texts.eHint);
      EXPECT_EQ(Text("AnswerText"), ja ? texts.jAnswer : texts.eAnswer);
      EXPECT_EQ(Shown("HintAnswerButton"), hasAnswer);
      EXPECT_FALSE(Shown("AnswerText"));
      EXPECT_EQ(ClosePosition(), (Vec3{hasAnswer ? 180.0f : 0.0f, kAuthoredClosePosition.y, 0}));
      Press("HintCloseButton");
    }
  }
}

// Every language but Japanese reads the English texts.
TEST_F(HintContentTest, ADeviceInAnotherLanguageShowsTheEnglishTexts) {
  for (const char* language : {"de", "zh", "fr", ""}) {
    SCOPED_TRACE(std::string("language '") + language + "'");
    device->language = language;
    ASSERT_NO_FATAL_FAILURE(BuyHint());  // a fresh record: the first row
    EXPECT_EQ(Text("HintText"), kHintTexts[0].eHint);
    EXPECT_EQ(Text("AnswerText"), kHintTexts[0].eAnswer);
    Press("HintCloseButton");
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
