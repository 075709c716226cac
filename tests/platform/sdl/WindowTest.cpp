/*
 * Drives a real window loop through scripted steps and checks input mapping, drawing, screenshots,
 * pausing, full screen and shutdown. Run hands the loop a callback that plays one step after each
 * turn, so what a step does is seen by the game or the display on a later turn, and the tests
 * place their readings accordingly. Scene scripts count what reaches them, and the probe reports
 * what the window shows. The frame clock and the first window size are checked directly, without
 * opening a window.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "ScopedEnv.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/ImageView.h"
#include "platform/Script.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/Window.h"
#include "platform/sdl/WindowLayout.h"

namespace quindle {
namespace {

using ::testing::HasSubstr;
using testing::kRed;
using testing::kWhite;
using testing::Near;

class TapCounter : public Script {
 public:
  int taps = 0;
  void OnClicked() { ++taps; }
};

class KeyCounter : public Script {
 public:
  int backKeys = 0;
  int escapes = 0;

 protected:
  // Counts frames in which the key is down, not presses: a press that lasted two frames would
  // count twice, so the exact totals also check that each press is seen for one frame.
  void OnEveryFrame() override {
    backKeys += GetEngine().BackKeyDown() ? 1 : 0;
    escapes += GetEngine().EscapeKeyDown() ? 1 : 0;
  }
};

using Step = std::function<void(WindowProbe&)>;

// A window on SDL's dummy video driver, driven one step per frame.
class WindowTest : public testing::RenderFixture {
 protected:
  // The driver must be chosen before Run opens a window; env is a member, so it already exists
  // when this body runs.
  WindowTest() { env.Set("SDL_VIDEODRIVER", "dummy"); }

  // A tappable red square at the canvas centre, 100 x 100 (canvas pixels 310..410, 590..690).
  TapCounter& CentreTarget() { return Target("Centre", {0, 0}, {100, 100}); }

  // The click handler sits on the same node as the picture, so the picture's rectangle is the area
  // that counts taps.
  TapCounter& Target(const std::string& name, Vec2 centre, Vec2 size) {
    ImageView& view = Box(Root(name), "Target", centre, size, kRed);
    auto& counter = view.GetNode().Add<TapCounter>();
    view.GetNode().Add<Button>().Bind(counter, "OnClicked", &TapCounter::OnClicked);
    return counter;
  }

  // Runs the window, one step after each turn of its loop, and closes it after the last step.
  int Run(std::vector<Step> steps, const std::function<void(WindowOptions&)>& configure = {}) {
    WindowOptions options;
    options.render = Settings();
    options.screenshotFolder = content.path() / "shots";
    if (configure) {
      configure(options);
    }
    std::size_t next = 0;
    // Capturing steps and next by reference is fine because RunWindow returns only after the loop
    // has ended. With n steps, the close comes on turn n + 1, so the effect of the last step still
    // gets a turn.
    options.afterFrame = [&](WindowProbe& probe) {
      if (next < steps.size()) {
        steps[next++](probe);
      } else {
        probe.Close();
      }
    };
    return RunWindow(engine, options);
  }

  testing::ScopedEnv env;
};

TEST_F(WindowTest, ClicksAndFingersTapTheCanvasPointUnderThemOnce) {
  Backdrop(kWhite);
  TapCounter& centre = CentreTarget();
  // Hangs off the canvas's left edge: canvas x -200..200.
  TapCounter& edge = Target("Edge", {-360, 0}, {400, 1280});
  // Holds the centre count after each group of inputs, so a double or lost tap shows up at the
  // group that caused it.
  std::vector<int> seen;
  auto note = [&](WindowProbe&) { seen.push_back(centre.taps); };

  EXPECT_EQ(Run({
                [](WindowProbe& p) { p.Resize(450, 800); },
                [](WindowProbe& p) {
                  ASSERT_EQ(p.Size().x, 450);
                  ASSERT_EQ(p.Size().y, 800);
                  p.Click({225, 400});  // canvas (360, 640)
                },
                note,
                [](WindowProbe& p) {
                  p.Touch({225, 400});
                },
                note,
                [](WindowProbe& p) {
                  // At 450 x 800 one window pixel is 1.6 canvas pixels: 262 * 1.6 = 419, past the
                  // target's right edge at 410.
                  p.Click({262, 400});  // canvas x 419: beside the target
                  p.Click({225, 400}, MouseButton::Right);
                },
                note,
                [](WindowProbe& p) { p.Resize(800, 800); },  // the canvas: window x 175..625
                [](WindowProbe& p) {
                  p.Click({400, 400});
                  // The scale is now 800 / 1280 = 0.625 and the canvas starts at x 175, so (100 -
                  // 175) / 0.625 = -120. The edge target reaches out to -200, so it would take
                  // this click if the letterbox were not excluded.
                  p.Click({100, 400});  // on the letterbox, canvas x -120
                },
                note,
                [](WindowProbe& p) {
                  p.Click({200, 400});
                },  // canvas x 40
                note,
            }),
            0);
  // In order: the click, the touch, the miss and the right button (no change), the centre click in
  // the square window, and the click that belongs to the edge target.
  EXPECT_THAT(seen, ::testing::ElementsAre(1, 2, 2, 3, 3))
      << "a touch taps once though the system also sends it as a mouse press";
  EXPECT_EQ(edge.taps, 1) << "a click on the letterbox reaches nothing";
}

TEST_F(WindowTest, CanvasIsScaledToFitAndLetterboxed) {
  Backdrop(kWhite);
  CentreTarget();
  PixelImage tall;
  PixelImage square;
  // Pixels are read one step after the resize, once a turn has drawn at the new size.
  Run({[](WindowProbe& p) { p.Resize(450, 800); }, [&](WindowProbe& p) { tall = p.Pixels(); },
       [](WindowProbe& p) { p.Resize(800, 800); }, [&](WindowProbe& p) { square = p.Pixels(); }});

  ASSERT_EQ(tall.width, 450);
  ASSERT_EQ(tall.height, 800);
  EXPECT_TRUE(Near(tall.At(225, 400), testing::kRedPixel));
  // 100 canvas pixels * 0.625 is about 62, or 31 on each side of the centre, so 36 to the right is
  // already backdrop.
  EXPECT_TRUE(Near(tall.At(225 + 36, 400), testing::kWhitePixel)) << "the target is 62 wide";

  ASSERT_EQ(square.width, 800);
  EXPECT_TRUE(Near(square.At(400, 400), testing::kRedPixel));
  // The canvas covers x 175..625 here: 180 is just inside it, while 170 and 630 fall on the bars.
  EXPECT_TRUE(Near(square.At(180, 400), testing::kWhitePixel));
  EXPECT_TRUE(Near(square.At(170, 400), testing::kBlackPixel)) << "letterbox";
  EXPECT_TRUE(Near(square.At(630, 400), testing::kBlackPixel)) << "letterbox";
}

TEST_F(WindowTest, EscapeAndTheMouseBackButtonAreEscapeOnTheDesktopAndTheBackKeyOnAndroid) {
  for (const bool android : {false, true}) {
    auto& keys = Root("Watcher").Add<KeyCounter>();
    // The empty last step gives the scripts a further frame in which to see the mouse button.
    Run({[](WindowProbe& p) { p.Press(WindowKey::Escape); },
         [](WindowProbe& p) {
           p.Click({10, 10}, MouseButton::Back);
         },
         [](WindowProbe&) {}},
        [&](WindowOptions& o) { o.escapeIsBackKey = android; });
    EXPECT_EQ(keys.escapes, android ? 0 : 2) << "android " << android;
    EXPECT_EQ(keys.backKeys, android ? 2 : 0) << "android " << android;
    // Removes this pass's watcher, so the next pass starts with a scene of its own.
    world().ClearScene();
  }
}

TEST_F(WindowTest, F12WritesAScreenshotIntoItsFolderMadeWhenMissing) {
  Backdrop(kRed);
  Run({[](WindowProbe& p) { p.Press(WindowKey::F12); }, [](WindowProbe&) {}});

  std::vector<std::filesystem::path> shots;
  for (const auto& entry : std::filesystem::directory_iterator(content.path() / "shots")) {
    if (entry.path().extension() == ".png") {
      shots.push_back(entry.path());
    }
  }
  // Must stop the test on failure, because shots[0] is read below.
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_THAT(shots[0].filename().string(), ::testing::StartsWith("quindle-"));
  EXPECT_TRUE(engine.Log().Contains("screenshot written to " + shots[0].string()));
  // It holds the whole canvas: drawn as a picture, it is the red backdrop.
  std::filesystem::create_directories(content.path() / "pictures");
  // Moved under a fixed name into the folder from which the scene's picture is loaded.
  std::filesystem::rename(shots[0], content.path() / "pictures" / "shot.png");
  world().ClearScene();
  Box(Root("Shot"), "View", {0, 0}, {720, 1280}, kWhite)
      .SetPicture(engine.Pictures().Intern("shot.png"));
  // A point near the bottom right corner of the 720 x 1280 canvas, which a cropped shot would not
  // cover. The view itself is white, so red can only come from the picture.
  EXPECT_TRUE(Near(Draw().At(700, 1270), testing::kRedPixel));
}

class Quitter : public Script {
 protected:
  void OnEveryFrame() override {
    if (GetEngine().Time().frame == 3) {
      GetEngine().RequestQuit();
    }
  }
};

TEST_F(WindowTest, AFrameIsShownOnlyWhenSomethingInItChanged) {
  ImageView& backdrop = *Backdrop(kWhite).Get<ImageView>();
  std::vector<int> presented;
  auto note = [&](WindowProbe& p) { presented.push_back(p.Presented()); };
  Run({note, note, note,
       [&](WindowProbe& p) {
         // Set in the fourth step, drawn in the fifth turn and shown after that turn's step: the
         // fifth reading is still 1 and the sixth is 2.
         backdrop.SetColor(kRed);
         note(p);
       },
       note, note,
       [&](WindowProbe& p) {
         backdrop.SetColor(kRed);  // the same colour again: no change
         note(p);
       },
       note});
  // A turn's frame is shown after its step: the first turn's, and the one after the change.
  EXPECT_THAT(presented, ::testing::ElementsAre(0, 1, 1, 1, 1, 2, 2, 2));
}

TEST_F(WindowTest, AHiddenWindowShowsNoFrameAndItsGameTimeStandsStill) {
  ImageView& backdrop = *Backdrop(kWhite).Get<ImageView>();
  int presentedBefore = 0;
  std::int64_t timeBefore = 0;
  std::vector<int> presentedHidden;
  std::vector<std::int64_t> timeHidden;
  // Without a change on each turn the test would prove nothing, since an unchanged frame is not
  // shown in a visible window either.
  auto hidden = [&](WindowProbe& p) {
    backdrop.SetColor(backdrop.GetColor() == kRed ? kWhite : kRed);  // a change every turn
    presentedHidden.push_back(p.Presented());
    timeHidden.push_back(engine.Time().nowMicros);
  };
  std::int64_t timeShown = 0;
  int presentedShown = 0;
  Run({[](WindowProbe&) {},
       [&](WindowProbe& p) {
         // The empty first step lets the opening frame be shown before this count is taken.
         // Nothing has changed since, so no frame is waiting when the window hides.
         presentedBefore = p.Presented();
         timeBefore = engine.Time().nowMicros;
         p.Hide();
       },
       hidden, hidden, hidden, hidden, [](WindowProbe& p) { p.Show(); }, [](WindowProbe&) {},
       [&](WindowProbe& p) {
         presentedShown = p.Presented();
         timeShown = engine.Time().nowMicros;
       }});
  EXPECT_THAT(presentedHidden, ::testing::Each(presentedBefore));
  EXPECT_THAT(timeHidden, ::testing::Each(timeBefore)) << "the game's clock stands still";
  EXPECT_GT(presentedShown, presentedBefore) << "shown again, it draws again";
  // Only a couple of turns follow the one that shows the window, and a frame's time is clamped, so
  // three full deltas bound the gap however long the hiding took.
  EXPECT_LT(timeShown - timeBefore, 3 * FramePacer::kMaxDeltaMicros)
      << "the time it was hidden is not counted";
}

TEST_F(WindowTest, F11AndAltEnterSwitchFullScreenAndTheWindowsPlaceIsKept) {
  Backdrop(kWhite);
  std::vector<bool> full;
  std::optional<WindowGeometry> kept;
  auto keep = [&](WindowOptions& o) {
    // Each report overwrites the one before, so after a run kept holds the last place the window
    // gave.
    o.keepGeometry = [&](const WindowGeometry& g) { kept = g; };
  };
  auto note = [&](WindowProbe& p) { full.push_back(p.FullScreen()); };
  Run({[](WindowProbe& p) { p.Resize(400, 720); }, [](WindowProbe& p) { p.Press(WindowKey::F11); },
       note, [](WindowProbe& p) { p.Press(WindowKey::AltEnter); }, note,
       [](WindowProbe& p) { p.Press(WindowKey::F11); }, note},
      keep);
  EXPECT_THAT(full, ::testing::ElementsAre(true, false, true));
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->fullScreen);
  EXPECT_EQ(kept->width, 400) << "the size it has when windowed";
  EXPECT_EQ(kept->height, 720);

  // Opened where it was: full screen, and windowed again at the size it had.
  const WindowGeometry last = *kept;
  full.clear();
  Vec2 size;
  Run({note, [](WindowProbe& p) { p.Press(WindowKey::F11); },
       [&](WindowProbe& p) {
         note(p);
         size = p.Size();
       }},
      [&](WindowOptions& o) {
        keep(o);
        o.geometry = last;
      });
  // The first reading comes before any key is pressed, so it shows that the window opened full
  // screen; F11 then leaves it.
  EXPECT_THAT(full, ::testing::ElementsAre(true, false));
  EXPECT_EQ(size.x, 400);
  EXPECT_EQ(size.y, 720);
  EXPECT_FALSE(kept->fullScreen);

  // A place on no display (a monitor unplugged since) opens centred at the first size instead.
  Run({[](WindowProbe&) {}}, [&](WindowOptions& o) {
    keep(o);
    o.geometry = WindowGeometry{5000, 5000, 400, 720, false};
  });
  // The reported place tells where the window really opened; 5000 here would mean the saved place
  // was used unchanged.
  EXPECT_LT(kept->x, 1024);
  EXPECT_LT(kept->y, 768);
}

TEST_F(WindowTest, TheLoopEndsWhenTheGameQuitsOrTheWindowCloses) {
  Root("Quitter").Add<Quitter>();
  // Far more steps than the three frames needed, so the loop ends by the game's request and not by
  // Run's own close.
  std::vector<Step> many(100, [](WindowProbe&) {});
  EXPECT_EQ(Run(many), 0);
  EXPECT_EQ(engine.Time().frame, 3u);

  world().ClearScene();
  // The engine, and with it the frame count, carries on from the first run, so only the difference
  // counts.
  std::uint64_t before = engine.Time().frame;
  EXPECT_EQ(Run({[](WindowProbe& p) { p.Close(); }, [](WindowProbe&) {}}), 0);
  EXPECT_EQ(engine.Time().frame - before, 1u) << "no frame runs once the window is closed";
}

TEST_F(WindowTest, RealTimeFramesAreClampedSoAStallDoesNotLeapAhead) {
  using namespace std::chrono_literals;
  // The test turns this clock by hand; the pacer reads it through the reference on each call.
  FramePacer::Clock::time_point now{};
  FramePacer pacer([&] { return now; });
  now += 16'667us;
  EXPECT_EQ(pacer.NextDelta(), 16'667);
  now += 5s;
  EXPECT_EQ(pacer.NextDelta(), FramePacer::kMaxDeltaMicros);
  // Measured from the end of the stall: the part of the 5 seconds that was cut off is dropped, not
  // paid out in later frames.
  now += 20ms;
  EXPECT_EQ(pacer.NextDelta(), 20'000);
}

TEST_F(WindowTest, FirstWindowSizeFitsTheScreenInPortrait) {
  struct Case {
    int usableWidth;
    int usableHeight;
    WindowSize expected;
  };
  // The size is at most 450 x 800 and nine tenths of the usable area, kept at 9:16. For 1366 x 700
  // the height is 630 and the width 630 * 9 / 16 = 354; for 400 x 2000 the width is 360 and the
  // height 640. An unknown area, 0 x 0, gives the full size.
  for (const Case& c : std::vector<Case>{{1920, 1080, {450, 800}},
                                         {1366, 700, {354, 630}},
                                         {400, 2000, {360, 640}},
                                         {0, 0, {450, 800}}}) {
    EXPECT_EQ(InitialWindowSize(c.usableWidth, c.usableHeight), c.expected)
        << c.usableWidth << "x" << c.usableHeight;
  }
}

TEST_F(WindowTest, WithoutADisplayItSaysSoAndNamesHeadless) {
  struct Case {
    const char* name;
    std::function<void(testing::ScopedEnv&)> setUp;
  };
  for (const Case& c : std::vector<Case>{
           {"no display variables",
            [](testing::ScopedEnv& e) {
              e.Unset("SDL_VIDEODRIVER").Unset("DISPLAY").Unset("WAYLAND_DISPLAY");
            }},
           {"an X driver with no X server",
            [](testing::ScopedEnv& e) {
              e.Set("SDL_VIDEODRIVER", "x11").Set("DISPLAY", ":9999").Unset("WAYLAND_DISPLAY");
            }},
       }) {
    // Made anew for each case, on top of the fixture's own setting, which would otherwise let the
    // dummy driver open a window.
    testing::ScopedEnv scoped;
    c.setUp(scoped);
    try {
      Run({});
      ADD_FAILURE() << c.name << ": a window opened";
    } catch (const NoDisplayError& e) {
      EXPECT_THAT(e.what(), HasSubstr("--headless")) << c.name;
      // The message has to fit on one line.
      EXPECT_THAT(e.what(), ::testing::Not(HasSubstr("\n"))) << c.name;
    }
  }
}

}  // namespace
}  // namespace quindle
