/*
 * Holds the stage's walkthrough as a compile-time table and picks from it the hint that fits the
 * player's progress. Each row pairs a test on the saved progress with a hint and an answer, both
 * in Japanese and English. TamselHintDialog calls Choose, which hands the table and the progress
 * record to ChooseHint and returns the row found, whose four texts the dialog then shows. The
 * order of the rows is the logic: a step put too early hides the steps after it until its own test
 * passes.
 */
#include "stage/HintList.h"

#include <array>

#include "stage/StageCatalogue.h"

namespace quindle {

namespace {

using namespace stage;

// The walkthrough, step by step, with the test that tells each step is done. Steps 17-19 and
// 41-43 share their hint; their answers name the ingredient that is due. The texts are shown
// exactly as written here, double spaces included.
// clang-format off
constexpr std::array kRows = std::to_array<HintRow>({
    // 1
    {HintTest::Got(Broom),
     "家の前にある左の花壇を調べてみよう",
     "Examine the left flower bed in front of the house.",
     "庭の真ん中の箱に蜂が飛んだ花の色を入力しよう(蜂の模様を確認しよう)",
     "Input the color of the flower that bees flew into the box in the middle of the garden."},
    // 2
    {HintTest::Got(Pliers),
     "家の前にある右の花壇を調べてみよう",
     "Examine the right flower bed in front of the house.",
     "",
     ""},
    // 3
    {HintTest::Got(HouseKey),
     "湖の方にある門を調べてみよう",
     "Examine the gate near the lake.",
     "ホウキを使って、カギを取ってみよう",
     "Take the key with a broom."},
    // 4
    {HintTest::Used(Pliers),
     "ペンチを使って、家のドアの針金を切ろう",
     "Cut the wire of the door of the house with pliers.",
     "",
     ""},
    // 5
    {HintTest::Used(HouseKey),
     "持っているカギを使って、家のドアを開けよう",
     "Open the door of the house with the key you have.",
     "",
     ""},
    // 6
    {HintTest::Got(KitchenKey),
     "書斎の本棚にある本の背表紙を確認しよう",
     "Examine the books on the bookshelf in the den.",
     "書斎にある箱に背表紙の模様の傾きを入力しよう(黄色い点の位置を確認しよう)",
     "Enter the inclination of the book's pattern on the box in the den.(Confirm the yellow dot position.)"},
    // 7
    {HintTest::Used(KitchenKey),
     "持っているカギを使って、キッチンのドアを開けよう",
     "Open the door of the kitchen with the key you have.",
     "",
     ""},
    // 8
    {HintTest::Got(KitchenTableItem),
     "キッチンのテーブルの上を調べてみよう",
     "Examine on the table in the kitchen.",
     "",
     ""},
    // 9
    {HintTest::Used(Broom),
     "ホウキを使って小部屋のゴミを片付けよう",
     "Clean up the garbage in the small room with a broom.",
     "",
     ""},
    // 10
    {HintTest::Clear(DishPatternEntered),
     "キッチンのテーブルの上のお皿の模様と書斎の時計の模様を確認しよう",
     "Examine the dish on the table in the kitchen and the clock on the bookshelf in the den.",
     "地下の入口に時計の模様の位置にあるお皿の模様を入力しよう(黒丸と十字の模様を合わせよう)",
     "Enter the pattern of the dish located at the pattern of the clock, at the enterance of the basement.(Confirm the black circle and the cross.)"},
    // 11
    {HintTest::Got(CageFrontItem),
     "地下のおりの前を調べよう",
     "Examine in front of the cage in the basement.",
     "",
     ""},
    // 12
    {HintTest::Got(Water),
     "湖でビンを使って、水を手に入れよう",
     "Get water with a bin at the lake.",
     "",
     ""},
    // 13
    {HintTest::Got(Shell),
     "湖で網を使って、貝を手に入れよう",
     "Get a shell with a net at the lake.",
     "",
     ""},
    // 14
    {HintTest::Got(KitchenPotItem),
     "書斎の試験管と小部屋の床にある動物の絵を調べてみよう",
     "Examine the test tubes in the den and animal paintings on the floor in the small room.",
     "キッチンの壺に試験管の液体の高さを入力しよう(動物の絵と試験管の液体の色を合わせよう)",
     "Enter the height of the liquid in the test tubes, on the pod in the kitchen. (Match the color of animal paintings with the color of the liquid in the test tubes.)"},
    // 15
    {HintTest::Got(Sickle),
     "レンチを使って、庭の真ん中のフタを開けよう",
     "Use a wrench to open the lid in the middle of the garden.",
     "",
     ""},
    // 16
    {HintTest::Used(Sickle),
     "家の前にある右の花壇で、鎌を使って花を手に入れよう",
     "Get a flower using a sickle on the right flower bed in front of the house.",
     "",
     ""},
    // 17
    {HintTest::Used(Shell),
     "地下室にある窯に書斎の机の上の本に書いてある順番にアイテムを入れよう",
     "Put items in the pot in the basement, in the order written on the book on the desk in the den.",
     "まずは貝を入れよう",
     "Put the shell in the pot in the basement."},
    // 18
    {HintTest::Used(Flower),
     "地下室にある窯に書斎の机の上の本に書いてある順番にアイテムを入れよう",
     "Put items in the pot in the basement, in the order written on the book on the desk in the den.",
     "花を入れよう",
     "Put the flower in the pot in the basement."},
    // 19
    {HintTest::Used(Water),
     "地下室にある窯に書斎の机の上の本に書いてある順番にアイテムを入れよう",
     "Put items in the pot in the basement, in the order written on the book on the desk in the den.",
     "水を入れよう",
     "Put the water in the pot in the basement."},
    // 20
    {HintTest::Got(Capsule),
     "地下室にある窯の中を調べてみよう",
     "Examine in the pot in the basement.",
     "",
     ""},
    // 21
    {HintTest::Got(CupboardKey),
     "持っているカプセルを調べてみよう",
     "Examine the capsule you have.",
     "",
     ""},
    // 22
    {HintTest::Used(CupboardKey),
     "カギを使って、キッチンの棚を開けてみよう",
     "Open the cupboard in the kitchen using  the key.",
     "",
     ""},
    // 23
    {HintTest::Got(CupboardItem),
     "キッチンの棚の中を調べてみよう",
     "Examine in the cupboard in the kitchen.",
     "",
     ""},
    // 24
    {HintTest::Got(Lever),
     "書斎の机の上にある本の表紙を確認しよう",
     "Check the  of the book on the desk in the den.",
     "キッチンの棚にある箱に本の表紙の模様を入力しよう(箱の模様と同じ模様を探そう)",
     "Enter the pattern of the cover of the book, on the box in  the capboard in the kitchen.(Look for the pattern on the box.)"},
    // 25
    {HintTest::Used(Lever),
     "レバーを使って庭の左側にある門を開けよう",
     "Open the gate on the left of the garden using the lever.",
     "",
     ""},
    // 26
    {HintTest::Got(BearsGift),
     "庭の左側にいるくまさんに話しかけよう",
     "Talk to the bear on the left of the garden.",
     "",
     ""},
    // 27
    {HintTest::Got(TreeDigItem),
     "キッチンにある絵を確認しよう",
     "Examine the pictures in the kitchen.",
     "庭の左側にある印が付いている木の下をスコップで掘ってみよう",
     "Dig under the tree with a sign on the left of the garden using a shovel."},
    // 28
    {HintTest::Got(Candy),
     "書斎にあるフラスコの置物を調べてみよう",
     "Examine the flask objects in the den.",
     "庭の左側にある箱にフラスコの置物の大きさを入力しよう",
     "Enter the size of the flask objects on the box on the left of the garden."},
    // 29
    {HintTest::Used(Candy),
     "湖のアシカにキャンディーをあげよう",
     "Give the candy to the sea lion on the lake.",
     "",
     ""},
    // 30
    {HintTest::Got(IslandDigItem),
     "キッチンにある絵を確認しよう",
     "Examine the pictures in the kitchen.",
     "島にある草の下をスコップで掘ってみよう",
     "Dig under the grass on the island using a shovel."},
    // 31
    {HintTest::Got(Lute),
     "書斎にある写真を調べてみよう",
     "Examine the picture in the den.",
     "島にある箱に持っているパネルを写真の通りにはめよう",
     "Put the panels in the box on the island as shown in the picture."},
    // 32
    {HintTest::Got(Feather),
     "庭の左側にいるくまさんにリュートを渡そう",
     "Give the lute to the bear on the left of the garden.",
     "",
     ""},
    // 33
    {HintTest::Got(Match),
     "島に泳いでいるときの水しぶきを確認しよう",
     "Check the direction of the splash when swimming on the island.",
     "島にある箱に水しぶきの方向を順番にタップしよう",
     "Tap the direction of the splash in order, on the box on the island."},
    // 34
    {HintTest::Got(LitMatch),
     "持っているマッチに火をつけよう",
     "Light a match you have.",
     "",
     ""},
    // 35
    {HintTest::Got(BurningFeather),
     "マッチを使って羽に火をつけよう",
     "Put a fire on the feather using a match.",
     "",
     ""},
    // 36
    {HintTest::Got(CrystalBall),
     "地下室にある窯に燃える羽で火をつけよう",
     "Put a fire on firewoods under the pot in the basement with a burning feather.",
     "",
     ""},
    // 37
    {HintTest::Used(CrystalBall),
     "書斎にある写真を調べてみよう",
     "Examine the picture in the den.",
     "書斎の机の上に水晶玉を置こう",
     "Put a crystal ball on the desk in the den."},
    // 38
    {HintTest::Clear(CageOpened),
     "水晶玉で見た地下室の壁を調べてみよう",
     "Examine the wall of the basement as you saw with a crystal ball.",
     "水晶玉で見た矢印の順番に壁の模様をタップしよう",
     "Tap the pattern of wall paintings in order of the arrow as you saw with a crystal ball."},
    // 39
    {HintTest::Got(Flask),
     "地下のおりの中を調べよう",
     "Examine in the cage in the basement.",
     "",
     ""},
    // 40
    {HintTest::Got(FlaskWithLiquid),
     "フラスコを使って、地下室にある窯の液体を手に入れよう",
     "Get the liquid in the pot in the basement with a flask.",
     "",
     ""},
    // 41
    {HintTest::Got(FlaskAfterBlue),
     "フラスコに書斎の机の上の本に書いてある順番にアイテムを入れよう",
     "Put items in the flask, in the order written on the book on the desk in the den.",
     "オリの中にある青いアメを入れよう",
     "Put the blue candy in the flask.(Candies is in the cage.)"},
    // 42
    {HintTest::Got(FlaskAfterRed),
     "フラスコに書斎の机の上の本に書いてある順番にアイテムを入れよう",
     "Put items in the flask, in the order written on the book on the desk in the den.",
     "オリの中にある赤いアメを入れよう",
     "Put the red candy in the flask.(Candies is in the cage.)"},
    // 43
    {HintTest::Got(Potion),
     "フラスコに書斎の机の上の本に書いてある順番にアイテムを入れよう",
     "Put items in the flask, in the order written on the book on the desk in the den.",
     "オリの中にある黄色いアメを入れよう",
     "Put the yellow candy in the flask.(Candies is in the cage.)"},
    // Every step done.
    {std::nullopt,
     "出来上がった薬をねこさんに渡そう",
     "Give the potion to the cat.",
     "",
     ""},
});
// clang-format on

static_assert(IsWalkthrough(kRows));

}  // namespace

// Gives the table in playing order. Step n sits at index n - 1: step 1, Got(Broom), is at index 0,
// step 43, Got(Potion), is at index 42, and the row without a test is at index 43, so the span has
// 44 elements. Code that reads the tests must allow for that last row, where the test is
// std::nullopt. Inserting a step shifts the index of each later one, so a row is better found by
// its test than by a remembered number.
std::span<const HintRow> HintList::Rows() {
  // The array converts to a span that copies nothing and takes its length from std::to_array, so
  // adding a row needs no count changed here. kRows has static storage duration, so the span and
  // references to its rows stay valid after the call; a table built inside this function would be
  // gone before the caller could read it. The elements are const, so callers can read the rows but
  // not edit them.
  return kRows;
}

// Goes by the row order, not by what the player did last. Holding the pliers but not the broom,
// the player still gets step 1, as Got(Broom) fails first; once the broom is taken, step 2 already
// passes and step 3 is next. A step can also come back: a wrong candy sets FlaskWithLiquid to
// ItemStatus::None, so with the steps before it done, step 40 asks for the liquid again. When the
// tests of all 43 steps pass, the final row is left.
const HintRow& HintList::Choose(const DataManager& data) {
  // The result is a reference, not a copy, and the dialog reads four texts through it after this
  // call has returned, so the rows must outlive the call, as those of kRows do. The record comes
  // in as const, since asking for a hint must not count as progress. The static_assert above tests
  // this same array while compiling, so a table that fails IsWalkthrough never gets as far as this
  // call.
  return ChooseHint(kRows, data);
}

}  // namespace quindle
