// The rules that keep the shipped stage finishable, checked on the main scene's data: which uses
// use their item up, what the dig spots and the lake hand over, the pictures that scripts compare
// by identity, the parameters that mirror a use made elsewhere, and the room view's free area.
// content/STAGE.md states each rule where it applies.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "inventory/ItemGotButton.h"
#include "inventory/ItemUsedButton.h"
#include "navigation/GameManager.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/PictureLibrary.h"
#include "platform/Transform.h"
#include "platform/scene/YamlScene.h"
#include "puzzles/ImageLogicButton.h"
#include "puzzles/LogicCheckBaseButton.h"
#include "puzzles/MoveAfterOrderLogicRoomManager.h"
#include "rooms/GetAndUseRoomManager.h"
#include "rooms/GetRoomManager.h"
#include "rooms/UseRoomManager.h"
#include "stage/StageCatalogue.h"
#include "stage/Tamsel_02_01_01_01_Manager.h"
#include "stage/Tamsel_02_01_01_02_01_Manager.h"
#include "stage/Tamsel_02_01_01_02_Manager.h"
#include "stage/Tamsel_02_03_01_01_Manager.h"
#include "stage/Tamsel_02_03_01_02_01_02_Manager.h"
#include "stage/Tamsel_03_01_01_Manager.h"
#include "stage/Tamsel_03_03_Manager.h"
#include "stage/Tamsel_03_04_01_02_Manager.h"
#include "stage/Tamsel_03_04_02_01_Manager.h"
#include "stage/Tamsel_04_01_Manager.h"
#include "stage/Tamsel_UsedShovel_Manager.h"

namespace quindle {
namespace {

// One item use the scene makes, where it stands, and whether it uses its item up.
struct Use {
  // A node name for the room scripts but a full path for the item buttons; the broom rule compares
  // it with a room's name.
  std::string where;
  ItemTypes item;
  bool removes;
  LogicFlags flag;
};

// Loads the main scene once for the suite and shares it among the tests, which only read it. The
// helpers walk that one scene: ForEachNode visits the nodes, All gathers the scripts of a type, On
// picks one by room name, and Uses flattens the use parameters of different scripts into one list.
// A test that changed a node would change it for the tests that run after it.
class StageRulesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const ContentPaths content(std::filesystem::path(QUINDLE_SOURCE_DIR) / "content");
    // Made before the scene, whose build is handed the library, and released after it in
    // TearDownTestSuite.
    pictures_ = std::make_unique<PictureLibrary>();
    scene_ = std::make_unique<SceneBuild>(
        BuildSceneFile(content.Scenes() / "main.yaml", content, *pictures_));
  }
  static void TearDownTestSuite() {
    scene_.reset();
    pictures_.reset();
  }

  // A fatal failure here keeps the test's body from running, so a scene with load problems is
  // reported as such and not as a string of broken rules.
  void SetUp() override { ASSERT_TRUE(scene_->problems.empty()) << "the main scene must load"; }

  // Every node of the scene, depth first.
  static void ForEachNode(const std::function<void(const Node&)>& visit) {
    for (const auto& root : scene_->roots) {
      ForEachNode(*root, visit);
    }
  }

  // `top` and every node under it, depth first.
  static void ForEachNode(const Node& top, const std::function<void(const Node&)>& visit) {
    visit(top);
    for (std::size_t i = 0; i < top.ChildCount(); ++i) {
      ForEachNode(top.ChildAt(i), visit);
    }
  }

  // Collects in depth-first order, and a node that carries several scripts of the type adds each
  // of them. The pointers belong to the scene and hold until the suite is torn down.
  template <class T>
  static std::vector<const T*> All() {
    std::vector<const T*> found;
    ForEachNode([&](const Node& node) {
      for (const T* c : node.GetAll<T>()) {
        found.push_back(c);
      }
    });
    return found;
  }

  // The one script of type T, on the room named `room`.
  template <class T>
  static const T& On(const std::string& room) {
    // Takes the first match in depth-first order, by the node's own name and not its path. Without
    // a match it throws, which fails the calling test, so callers can use the reference unchecked.
    for (const T* c : All<T>()) {
      if (c->GetNode().Name() == room) {
        return *c;
      }
    }
    throw std::runtime_error("no " + room + " with the script asked for");
  }

  // Every use the scene makes (not the parameters that only mirror a use made elsewhere).
  static std::vector<Use> Uses() {
    // The kinds of script keep their use parameters in different fields, so each kind is listed
    // here by hand. The uses of a script type left out would be invisible to the rules that search
    // this list, such as the removal and mirror checks.
    std::vector<Use> uses;
    auto add = [&](const Component& c, const UseParameter& u) {
      uses.push_back({c.GetNode().Name(), u.ItemType, u.RemoveItem, u.UsedFlag});
    };
    for (const auto* c : All<UseRoomManager>())
      add(*c, c->useParam);
    for (const auto* c : All<GetAndUseRoomManager>())
      add(*c, c->useParam);
    // This script makes two uses, so one room gives two entries with the same name in `where`.
    for (const auto* c : All<Tamsel_02_01_01_02_01_Manager>()) {
      add(*c, c->useParam1);
      add(*c, c->useParam2);
    }
    for (const auto* c : All<Tamsel_02_03_01_01_Manager>())
      add(*c, c->useParam);
    for (const auto* c : All<Tamsel_02_03_01_02_01_02_Manager>()) {
      add(*c, c->useParam1);
      add(*c, c->useParam2);
    }
    for (const auto* c : All<Tamsel_03_04_02_01_Manager>()) {
      for (const UseParameter* u :
           {&c->useShellParam, &c->useFlowerParam, &c->useWaterParam, &c->useFrascoParam}) {
        add(*c, *u);
      }
    }
    for (const auto* c : All<Tamsel_04_01_Manager>())
      add(*c, c->useParam);
    // Buttons hold the item, the removal and the flag directly instead of in a UseParameter, so
    // they bypass `add`. The path tells apart buttons that share a node name.
    for (const auto* c : All<ItemUsedButton>()) {
      uses.push_back({c->GetNode().Path(), c->item, c->removeItem, c->usedFlag});
    }
    return uses;
  }

  static std::unique_ptr<PictureLibrary> pictures_;
  static std::unique_ptr<SceneBuild> scene_;
};

std::unique_ptr<PictureLibrary> StageRulesTest::pictures_;
std::unique_ptr<SceneBuild> StageRulesTest::scene_;

// Looks up each listed item among the uses and requires that each use found removes it. An item
// may be used in several places; a single one that keeps it fails the test, and the message names
// that place.
TEST_F(StageRulesTest, UsesThatTheScriptsAndHintsReadAsUsedUseTheirItemUp) {
  using namespace stage;
  const std::set<ItemTypes> usedUp = {Pliers,
                                      HouseKey,
                                      KitchenKey,
                                      Sickle,
                                      CupboardKey,
                                      Lever,
                                      Candy,
                                      CrystalBall,
                                      Lute,
                                      Shell,
                                      Flower,
                                      Water,
                                      Flask,
                                      BurningFeather,
                                      ItemTypes::Item005 /* the bottle */,
                                      ItemTypes::Item007 /* the net */,
                                      ItemTypes::Item010 /* the wrench */};
  const std::vector<Use> uses = Uses();
  for (ItemTypes item : usedUp) {
    SCOPED_TRACE(static_cast<int>(item) + 1);
    // Counted because the loop alone would pass an item that the scene never uses.
    int found = 0;
    for (const Use& use : uses) {
      if (use.item == item) {
        ++found;
        EXPECT_TRUE(use.removes) << "at " << use.where;
      }
    }
    EXPECT_GT(found, 0) << "the stage uses this item somewhere";
  }
  // The broom cleans the small room (used up) but only reaches for the key at the lake gate.
  int broomUses = 0;
  for (const Use& use : uses) {
    if (use.item == Broom) {
      ++broomUses;
      // At Room02_03_01_01 the right side is false, so the broom must be kept; at the other place
      // it is true, so the broom must be used up.
      EXPECT_EQ(use.removes, use.where != "Room02_03_01_01") << "at " << use.where;
    }
  }
  EXPECT_EQ(broomUses, 2);
}

TEST_F(StageRulesTest, TheDigSpotsKeepTheShovelAndHandOverTheirItemThroughThePickUp) {
  const std::vector<const Tamsel_UsedShovel_Manager*> spots = All<Tamsel_UsedShovel_Manager>();
  ASSERT_EQ(spots.size(), 2u);
  // A set, so two spots that share a flag would leave one entry and fail the comparison at the
  // end, while the order in which the spots are found does not matter.
  std::set<LogicFlags> flags;
  for (const Tamsel_UsedShovel_Manager* spot : spots) {
    SCOPED_TRACE(spot->GetNode().Name());
    EXPECT_FALSE(spot->useParam.RemoveItem);
    EXPECT_EQ(spot->useParam.ItemType, spots.front()->useParam.ItemType) << "one shovel";
    EXPECT_EQ(spot->useParam.ItemGotAfterUsed, ItemTypes::None)
        << "the second dig removes the shovel instead of giving this";
    EXPECT_NE(spot->getParam.ItemType, ItemTypes::None);
    EXPECT_EQ(spot->useParam.AfterSprite, spot->getParam.BeforeSprite)
        << "the dug look is the pick-up's look";
    flags.insert(spot->useParam.UsedFlag);
  }
  EXPECT_EQ(flags, (std::set<LogicFlags>{stage::FirstDigDone, stage::SecondDigDone}));
}

// The two tools must differ, and so must the items given for them, with neither of those None.
// This leaves the choice of items at the lake to the scene, while the gate is tied to the named
// Broom and HouseKey.
TEST_F(StageRulesTest, TheLakeTakesBothToolsForTwoDifferentItemsAndTheGateGivesTheHouseKey) {
  const auto& lake = On<Tamsel_02_03_01_02_01_02_Manager>("Room02_03_01_02_01_02");
  EXPECT_TRUE(lake.useParam1.RemoveItem);
  EXPECT_TRUE(lake.useParam2.RemoveItem);
  EXPECT_NE(lake.useParam1.ItemType, lake.useParam2.ItemType);
  EXPECT_NE(lake.useParam1.ItemGotAfterUsed, lake.useParam2.ItemGotAfterUsed);
  EXPECT_NE(lake.useParam1.ItemGotAfterUsed, ItemTypes::None);
  EXPECT_NE(lake.useParam2.ItemGotAfterUsed, ItemTypes::None);

  const auto& gate = On<Tamsel_02_03_01_01_Manager>("Room02_03_01_01");
  EXPECT_EQ(gate.useParam.ItemType, stage::Broom);
  EXPECT_EQ(gate.useParam.ItemGotAfterUsed, stage::HouseKey);
}

// The fixed ids the scripts test (the cupboard drawn by whether its item was got, the basement by
// the crystal ball and the flask, the bear by the lute and its gift) and the ids the close-up
// turns into one another are the items the scene hands over or takes at those places.
TEST_F(StageRulesTest, TheScriptsFixedIdsAreTheItemsTheSceneHandsOverAndTakesThere) {
  using namespace stage;
  const auto& bear = On<Tamsel_04_01_Manager>("Room04_01");
  const auto& dispenser = On<Tamsel_03_04_01_02_Manager>("Room03_04_01_02");
  const auto& pot = On<Tamsel_03_04_02_01_Manager>("Room03_04_02_01");
  const auto& hearth = On<GetAndUseRoomManager>("Room03_04_02");
  // Each row sets an item read from the scene beside the constant it must equal. A missing room
  // throws while the table is built, before a row is compared; a mismatch is a non-fatal failure
  // labelled with the row's text, so one run lists all the wrong pairs.
  const struct {
    const char* what;
    ItemTypes scene;
    ItemTypes fixed;
  } cases[] = {
      {"the cupboard's lock takes", On<UseRoomManager>("Room03_03_01_01_02_01").useParam.ItemType,
       CupboardKey},
      {"the cupboard hands over", On<GetRoomManager>("Room03_03_01_01_02_02").getParam.ItemType,
       CupboardItem},
      {"the hearth takes", hearth.useParam.ItemType, BurningFeather},
      {"the hearth hands over", hearth.getParam.ItemType, CrystalBall},
      {"the den's desk takes", On<UseRoomManager>("Room03_02_01_01").useParam.ItemType,
       CrystalBall},
      {"the dispenser's first candy", dispenser.GetCapsule1Param.ItemType, BlueCandy},
      {"the dispenser's second candy", dispenser.GetCapsule2Param.ItemType, RedCandy},
      {"the dispenser's third candy", dispenser.GetCapsule3Param.ItemType, YellowCandy},
      {"the pot hands over", pot.getCapsuleParam.ItemType, Capsule},
      {"the pot takes", pot.useFrascoParam.ItemType, Flask},
      {"the pot fills the flask into", pot.useFrascoParam.ItemGotAfterUsed, FlaskWithLiquid},
      {"the bear hands over", bear.getParam.ItemType, BearsGift},
      {"the bear takes", bear.useParam.ItemType, Lute},
      {"the bear gives for it", bear.useParam.ItemGotAfterUsed, Feather},
      {"the island's drawer hands over", On<GetRoomManager>("Room05_03_01").getParam.ItemType,
       Match},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.scene, c.fixed) << c.what;
  }
  EXPECT_EQ(On<MoveAfterOrderLogicRoomManager>("Room03_04_01_01_01").logicFlag, CageOpened)
      << "the basement wall opens the cage";
}

TEST_F(StageRulesTest, TheDoorsTwoUsesShareTheLookBetweenThem) {
  const auto& handle = On<Tamsel_02_01_01_02_01_Manager>("Room02_01_01_02_01");
  // The pictures are compared by identity, so a second file with the same drawing would not do.
  EXPECT_EQ(handle.useParam2.BeforeSprite, handle.useParam1.AfterSprite)
      << "the second hot spot shows only after the first use when the looks are one picture";
}

TEST_F(StageRulesTest, ParametersThatMirrorAUseMadeElsewhereCopyItsItemAndFlag) {
  const auto& handle = On<Tamsel_02_01_01_02_01_Manager>("Room02_01_01_02_01");
  const auto& door = On<Tamsel_02_01_01_02_Manager>("Room02_01_01_02");
  // The handle's room makes the two uses and the door's room mirrors them, which is why Uses lists
  // the first script and not this one.
  EXPECT_EQ(door.useParam1.ItemType, handle.useParam1.ItemType);
  EXPECT_EQ(door.useParam1.UsedFlag, handle.useParam1.UsedFlag);
  EXPECT_EQ(door.useParam2.ItemType, handle.useParam2.ItemType);
  EXPECT_EQ(door.useParam2.UsedFlag, handle.useParam2.UsedFlag);

  // The kitchen door follows the kitchen key's use in its lock, the basement door the dish lock,
  // the garden box the wrench's use on the lid.
  const std::vector<Use> uses = Uses();
  // Item and flag must match in the same use: one entry with the item and another with the flag do
  // not add up to a match.
  auto madeSomewhere = [&](ItemTypes item, LogicFlags flag) {
    for (const Use& use : uses) {
      if (use.item == item && use.flag == flag) {
        return true;
      }
    }
    return false;
  };
  const auto& kitchen = On<Tamsel_03_03_Manager>("Room03_03");
  EXPECT_EQ(kitchen.useParam.ItemType, stage::KitchenKey);
  EXPECT_TRUE(madeSomewhere(kitchen.useParam.ItemType, kitchen.useParam.UsedFlag));
  EXPECT_EQ(On<Tamsel_03_01_01_Manager>("Room03_01_01").flagParam.LogicFlag,
            stage::DishPatternEntered);
  const auto& box = On<Tamsel_02_01_01_01_Manager>("Room02_01_01_01");
  // Searched with the flag None: some use of the box's item must itself carry no flag, and a use
  // of it that names a flag does not count.
  EXPECT_TRUE(madeSomewhere(box.useParam.ItemType, LogicFlags::None))
      << "its third look follows an item used up elsewhere";
}

// The bee lock's dials show one gem per colour, each with its colour's mark; its answer counts in
// the order of those pictures, so it must land on the gems of the flowers the bee flies to.
TEST_F(StageRulesTest, TheBeeLocksAnswerIsTheGemsOfTheBeesFlowersInFlightOrder) {
  // One picture name per dial, in the order of `check.buttons`, so changing the flight means
  // changing this list and the lock's answers together.
  const std::vector<std::string> flight = {"stage/02/stripe_dial_purple.svg",
                                           "stage/02/stripe_dial_orange.svg",
                                           "stage/02/stripe_dial_blue.svg"};
  const auto& check = On<LogicCheckBaseButton>("BeeCheck");
  ASSERT_EQ(check.buttons.size(), flight.size());
  const auto* first = dynamic_cast<const ImageLogicButton*>(check.buttons[0].TryGet());
  ASSERT_NE(first, nullptr) << "a dial whose colours are answers shows a picture per colour";
  for (std::size_t k = 0; k < flight.size(); ++k) {
    const auto* dial = dynamic_cast<const ImageLogicButton*>(check.buttons[k].TryGet());
    ASSERT_NE(dial, nullptr) << "dial " << k;
    EXPECT_EQ(dial->sprites, first->sprites) << "dial " << k << " turns through the same gems";
    // An answer is an index into the dial's pictures. A negative one would turn into a huge value
    // in this cast, so the single upper bound below rejects it before the lookup. If the first
    // answer is 2, sprites[2] has to be the purple gem.
    const auto answer = static_cast<std::size_t>(check.answers[k]);
    ASSERT_LT(answer, dial->sprites.size()) << "dial " << k;
    EXPECT_EQ(dial->sprites[answer]->Name(), flight[k]) << "dial " << k;
  }
}

TEST_F(StageRulesTest, NoSimplePickUpAndTheGameManagerOnTheGameScreen) {
  EXPECT_TRUE(All<ItemGotButton>().empty())
      << "a pick-up button hands out its item again and again";
  const std::vector<const GameManager*> managers = All<GameManager>();
  ASSERT_EQ(managers.size(), 1u);
  const Node& gameScreen = *managers.front()->gameScreen;
  EXPECT_EQ(gameScreen.Path(), "/Canvas/GameScreen");
  const Node& own = managers.front()->GetNode();
  // The manager may sit on the game screen itself or directly beneath it; a node deeper down
  // fails.
  EXPECT_TRUE(&own == &gameScreen || own.Parent() == &gameScreen)
      << "shown with the game screen, so each entry into the game shows the UI layer";
  EXPECT_TRUE(own.ActiveSelf());
}

// Canvas rectangles, x right, y down: [left, top, right, bottom].
struct Box {
  float left, top, right, bottom;
  // The comparisons are strict, so boxes that only share an edge do not overlap: a box ending at x
  // 270 may stand right beside ArrowRight, which starts there.
  bool Overlaps(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

// Works in canvas units with the origin at the canvas centre, and does not round. Min and max keep
// left below right and top below bottom when a node is mirrored, which Overlaps relies on.
Box CanvasBox(const Node& node) {
  const Transform& t = node.GetTransform();
  const Affine2 toCanvas = t.LocalToCanvas();
  const Vec2 a = toCanvas.Apply({-t.Size().x / 2, -t.Size().y / 2});
  const Vec2 b = toCanvas.Apply({t.Size().x / 2, t.Size().y / 2});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

TEST_F(StageRulesTest, NoHotSpotUnderTheArrowsOrInTheBannerStrip) {
  // Takes the second root by its position, so the order of the roots in the scene matters; `at`
  // throws when there is no second one.
  const Node* rooms = scene_->roots.at(1)->Find("GameScreen/Rooms");
  ASSERT_NE(rooms, nullptr);
  // The arrows' places are written out here and not read from the scene, so moving an arrow there
  // means changing its rectangle here too. ArrowLeft, for example, covers x 10..90 and y 480..620
  // in canvas pixels.
  const std::vector<std::pair<const char*, Box>> arrows = {
      {"ArrowLeft", {-350, -160, -270, -20}},
      {"ArrowRight", {270, -160, 350, -20}},
      {"ArrowDown", {-70, 260, 70, 340}},
  };
  ForEachNode(*rooms, [&](const Node& node) {
    if (node.Get<Button>() != nullptr) {
      const Box box = CanvasBox(node);
      SCOPED_TRACE(node.Path());
      // Canvas y 360 is pixel row 1000, where the room view ends, and the half unit on top leaves
      // room for rounding in the transform: a bottom edge at 360.4 passes, one at 361 fails.
      EXPECT_LE(box.bottom, 360.5f) << "the item bar and the banner strip stay free";
      for (const auto& [arrow, place] : arrows) {
        EXPECT_FALSE(box.Overlaps(place)) << "under " << arrow;
      }
    }
  });
}

}  // namespace
}  // namespace quindle
