/*
 * Builds scenes from YAML through the scene fixture and checks what comes out: the node tree,
 * placement, component and script fields, references, shared pictures, button calls and the
 * problems listed for faulty text. Tests of the main fixture start from one shared scene, which
 * SetUp builds afresh for each of them, keeping pointers to Canvas, Room01 and its TestRoom
 * script; most bodies then read one aspect of that result. The last two tests build faulty scenes
 * and compare the text of build.problems, so wording, place and order all count there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>

#include "platform/Button.h"
#include "platform/FadeGroup.h"
#include "platform/ImageView.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"
#include "platform/scene/SceneFixture.h"
#include "platform/scene/SceneTestTypes.h"

namespace quindle::testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Several values differ on purpose from the defaults in the test types, so that a field the loader
// skipped would show: speed is 2.5 against 1, level 3 against 0, AnimeSecond 0.25 against 0.5. The
// title is quoted because a bare colon and space would be read as a key and its value, and the
// colours because a '#' after a space starts a YAML comment. Changing a node name or a list here
// means changing the tests that look it up.
constexpr const char* kRooms = R"(
nodes:
  - name: Canvas
    rect: [0, 0, 720, 1280]
    children:
      - name: Room01
        rect: [10, -20, 300, 400]
        rotation: 90
        scale: [2, 0.5]
        components:
          - type: ImageView
            picture: room.svg
            color: "#FF000080"
            catchesTaps: false
          - type: TestRoom
            speed: 2.5
            flag: true
            title: "Hall: north"
            level: 3
            items: [Item002, None]
            colors: ["#00FF00", "#0000FFCC"]
            positions: [[1, 2, 3]]
            offset: [4, -5]
            label: Caption
            spots: [Spot, /Canvas/Room01/Spot2]
            useParam:
              ItemType: Item002
              BeforeSprite: room.svg
              UseButton: ./Spot
              AfterInputUI: ../Room02
              AnimeParam:
                AnimeSecond: 0.25
                AnimeSprites: [key.svg, items/key.svg, key.svg]
            uses:
              - {ItemType: None, UseButton: Spot2}
              - {BeforeSprite: ~}
          - type: Button
            usable: false
            onClick:
              - {script: TestRoomBase, method: OnClicked}
              - {script: TestRoom, method: Reset}
              - {node: Spot, script: TestHotSpot, method: OnClicked}
        children:
          - name: Spot
            components: [{type: TestHotSpot}]
          - name: Spot2
            active: false
            components: [{type: TestHotSpot, clickSound: ""}]
          - name: Caption
            components:
              - type: TextLabel
                text: こんにちは
                fontSize: 24
                alignment: Left
                color: "#112233"
      - name: Room02
        components:
          - type: FadeGroup
            alpha: 0.5
            blocksTaps: false
            interactable: false
)";

class SceneLoadTest : public SceneFixture {
 protected:
  void SetUp() override {
    build = Build(kRooms);
    // These failures are not fatal, so a broken scene prints its whole list of problems before an
    // assertion below ends the set-up. After a fatal failure here GoogleTest skips the test body,
    // which is why the bodies use canvas, room and script without checking them.
    for (const Problem& p : build.problems) {
      ADD_FAILURE() << p.ToString();
    }
    ASSERT_EQ(build.roots.size(), 1u);
    canvas = build.roots.front().get();
    room = canvas->Find("Room01");
    ASSERT_NE(room, nullptr);
    script = room->Get<TestRoom>();
    ASSERT_NE(script, nullptr);
  }

  // Holds the roots of the tree; the three raw pointers below borrow from it and must not be used
  // once it is replaced or destroyed.
  SceneBuild build;
  Node* canvas = nullptr;
  Node* room = nullptr;
  TestRoom* script = nullptr;
};

TEST_F(SceneLoadTest, BuildsTheTreeWithPlacementAndComponentsInFileOrder) {
  EXPECT_THAT(Names(canvas->Children()), ElementsAre("Room01", "Room02"));
  EXPECT_THAT(Names(room->Children()), ElementsAre("Spot", "Spot2", "Caption"));
  EXPECT_FALSE(room->Find("Spot2")->ActiveSelf());
  EXPECT_TRUE(room->Find("Spot")->ActiveSelf());

  const Transform& t = room->GetTransform();
  // The four numbers of rect split into position and size: [10, -20, 300, 400] gives position (10,
  // -20) and size (300, 400). The scene writes two axes, so z must come out as 0 for the position
  // and 1 for the scale.
  EXPECT_EQ(t.LocalPosition(), (Vec3{10, -20, 0}));
  EXPECT_EQ(t.Size(), (Vec2{300, 400}));
  EXPECT_EQ(t.LocalScale(), (Vec3{2, 0.5f, 1}));
  EXPECT_NEAR(t.LocalRotation().ZDegrees(), 90, 1e-3);

  std::vector<Component*> components = room->Components();
  // The scene lists three components for Room01, but four are expected: index 0 is taken by one
  // the file does not list, so those from the file start at 1.
  ASSERT_EQ(components.size(), 4u);
  EXPECT_NE(dynamic_cast<ImageView*>(components[1]), nullptr);
  EXPECT_EQ(components[2], script);
  EXPECT_NE(dynamic_cast<Button*>(components[3]), nullptr);
  EXPECT_FALSE(script->Created()) << "building a scene runs no hook";
}

TEST_F(SceneLoadTest, SetsScriptAndRecordFields) {
  EXPECT_EQ(script->speed, 2.5f);
  EXPECT_TRUE(script->flag);
  EXPECT_EQ(script->title, "Hall: north");
  EXPECT_EQ(script->level, 3) << "inherited from the abstract base";
  EXPECT_THAT(script->items, ElementsAre(TestItem::Item002, TestItem::None));
  // Six digits leave the colour opaque, while a fourth pair sets alpha: CC is 204, and 204 / 255
  // is 0.8.
  EXPECT_THAT(script->colors, ElementsAre(Color{0, 1, 0, 1}, Color{0, 0, 1, 0xCC / 255.0f}));
  EXPECT_THAT(script->positions, ElementsAre(Vec3{1, 2, 3}));
  EXPECT_EQ(script->offset, (Vec2{4, -5}));

  const TestUse& use = script->useParam;
  EXPECT_EQ(use.ItemType, TestItem::Item002);
  EXPECT_EQ(use.AnimeParam.AnimeSecond, 0.25f);
  EXPECT_FALSE(use.AnimeParam.HideUIDuringAnime) << "an absent field keeps its default";
  ASSERT_EQ(script->uses.size(), 2u);
  // None is written in the scene and differs from the default Item001, so this shows that the
  // value was read; the second record leaves ItemType out and must keep that default.
  EXPECT_EQ(script->uses[0].ItemType, TestItem::None);
  EXPECT_EQ(script->uses[1].ItemType, TestItem::Item001);
  EXPECT_EQ(script->uses[1].AnimeParam.AnimeSecond, 0.5f);
}

TEST_F(SceneLoadTest, ResolvesReferencesByPath) {
  Node* spot = room->Find("Spot");
  Node* spot2 = room->Find("Spot2");
  // Paths start at the node that holds the script, here Room01: 'Caption' and './Spot' are its
  // children, '../Room02' is its sibling, and a leading '/' starts from the scene's top instead.
  EXPECT_EQ(script->label.TryGet(), room->Find("Caption")->Get<TextLabel>());
  EXPECT_THAT(script->spots, ElementsAre(spot->Get<TestHotSpot>(), spot2->Get<TestHotSpot>()));
  EXPECT_EQ(script->useParam.UseButton.TryGet(), spot->Get<TestHotSpot>());
  EXPECT_EQ(script->useParam.AfterInputUI.TryGet(), canvas->Find("Room02"));
  EXPECT_EQ(script->uses[0].UseButton.TryGet(), spot2->Get<TestHotSpot>())
      << "references inside records inside lists";
  EXPECT_FALSE(script->uses[1].UseButton.Alive());
}

TEST_F(SceneLoadTest, InternsPicturesByName) {
  const ImageView& view = *room->Get<ImageView>();
  PictureHandle roomPicture = pictures.Find("room.svg");
  ASSERT_NE(roomPicture, nullptr);
  // Handles are compared, not picture contents, so two separate loads of the same file would fail
  // here.
  EXPECT_EQ(view.GetPicture(), roomPicture);
  EXPECT_EQ(script->useParam.BeforeSprite, roomPicture) << "one name, one picture object";
  const auto& sprites = script->useParam.AnimeParam.AnimeSprites;
  ASSERT_EQ(sprites.size(), 3u);
  EXPECT_EQ(sprites[0], sprites[2]);
  // The folder is part of the name: key.svg and items/key.svg are two pictures although their file
  // names match.
  EXPECT_NE(sprites[0], sprites[1]);
  EXPECT_EQ(sprites[1]->Name(), "items/key.svg");
  EXPECT_EQ(script->uses[1].BeforeSprite, nullptr);

  // The first build is still held by the fixture at this point, so both scenes exist side by side.
  SceneBuild again = Build(kRooms);
  EXPECT_EQ(again.roots.front()->Find("Room01")->Get<ImageView>()->GetPicture(), roomPicture)
      << "a second load of the scene gets the same picture objects";
}

TEST_F(SceneLoadTest, SetsBuiltInComponents) {
  const ImageView& view = *room->Get<ImageView>();
  EXPECT_EQ(view.GetColor(), (Color{1, 0, 0, 0x80 / 255.0f}));
  EXPECT_FALSE(view.CatchesTaps());
  EXPECT_TRUE(view.Enabled());

  const TextLabel& caption = *room->Find("Caption")->Get<TextLabel>();
  EXPECT_EQ(caption.Text(), "こんにちは");
  EXPECT_EQ(caption.FontSize(), 24);
  EXPECT_EQ(caption.Alignment(), TextAlignment::Left);
  EXPECT_EQ(caption.GetColor(), (Color{0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1}));

  const FadeGroup& fade = *canvas->Find("Room02")->Get<FadeGroup>();
  EXPECT_EQ(fade.Alpha(), 0.5f);
  EXPECT_FALSE(fade.BlocksTaps());
  EXPECT_FALSE(fade.Interactable());
  EXPECT_FALSE(room->Get<Button>()->Usable());
}

TEST_F(SceneLoadTest, ButtonCallsTheNamedMethodsInOrderWithOverridesWinning) {
  Button& button = *room->Get<Button>();
  ASSERT_EQ(button.Bindings().size(), 3u);
  EXPECT_EQ(button.Bindings()[2].target.TryGet(), room->Find("Spot")->Get<TestHotSpot>());

  // The scene gives this button usable: false, yet the calls are expected to run, so Click itself
  // does not depend on that flag.
  button.Click();

  // The first binding names TestRoomBase, but its OnClicked is virtual and the object is a
  // TestRoom, so "room" is recorded and not "base". The third binding goes to another node and
  // shows up in the click count below.
  EXPECT_THAT(script->calls, ElementsAre("room", "reset"))
      << "the base's OnClicked named by the scene runs the room's override";
  EXPECT_EQ(room->Find("Spot")->Get<TestHotSpot>()->clicks, 1);
}

using SceneReportTest = SceneFixture;

TEST_F(SceneReportTest, ReportsEveryProblemInFileOrder) {
  SceneBuild build = Build(R"(nodes:
  - name: Canvas
    components:
      - type: TestRoom
        speed: slow
        label: Nope
        useParam: {ItemType: Item003, BeforeSprite: gone.svg}
        speed: 2
      - type: Buton
)");
  std::vector<std::string> lines;
  for (const Problem& p : build.problems) {
    lines.push_back(p.ToString());
  }
  EXPECT_THAT(
      lines, ElementsAre(
                 "test.yaml:5:16: TestRoom.speed: expected a number, found 'slow'",
                 "test.yaml:6:16: TestRoom.label: no node at 'Nope': '/Canvas' has no child 'Nope'",
                 "test.yaml:7:30: TestRoom.useParam.ItemType: 'Item003' is not a name of TestItem; "
                 "did you mean 'Item001'?",
                 ::testing::StartsWith("test.yaml:7:53: TestRoom.useParam.BeforeSprite: no picture "
                                       "'gone.svg'"),
                 "test.yaml:8:9: duplicate key 'speed' (first given at line 5); remove one of them",
                 "test.yaml:9:15: unknown component type 'Buton'; did you mean 'Button'?"));
}

// The pictures and sounds a scene names are checked as they will be read: a link that leads out
// of their folder, or a FIFO, is a problem at the field, not a file found.
TEST_F(SceneLoadTest, APictureOrSoundThatMayNotBeReadIsAProblemAtItsField) {
  Write("secret.svg", "<svg/>");
  // The link itself lies inside pictures while its target is one level above, so a check of the
  // written name alone would accept it.
  std::filesystem::create_symlink(root / "secret.svg", root / "pictures" / "leak.svg");
  // Opening a FIFO for reading normally blocks until something opens it for writing, so a loader
  // that just opened the file could hang. The scene says 'pipe', without the .wav ending that the
  // file on disk has.
  ASSERT_EQ(::mkfifo((root / "sounds" / "pipe.wav").c_str(), 0600), 0);
  // This local build hides the fixture's member of the same name, which still holds the shared
  // scene from SetUp.
  SceneBuild build = Build(R"(nodes:
  - name: Canvas
    components:
      - type: ImageView
        picture: leak.svg
      - type: TestHotSpot
        clickSound: pipe
)");
  std::vector<std::string> lines;
  for (const Problem& p : build.problems) {
    lines.push_back(p.ToString());
  }
  EXPECT_THAT(lines, ElementsAre(AllOf(StartsWith("test.yaml:5:18: "),
                                       HasSubstr("the picture 'leak.svg' cannot be read from"),
                                       HasSubstr("lies outside")),
                                 AllOf(StartsWith("test.yaml:7:21: "),
                                       HasSubstr("the sound 'pipe' cannot be read from"),
                                       HasSubstr("it is a FIFO"))));
}

}  // namespace
}  // namespace quindle::testing
