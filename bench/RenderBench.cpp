#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/FadeGroup.h"
#include "platform/ImageView.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace quindle {
namespace {

constexpr int kPictures = 20;
constexpr int kViews = 60;
constexpr int kLabels = 20;
constexpr double kFrameBudgetSeconds = 1.0 / 60;

const char* const kHexColours[] = {"#d94f3d", "#3d7fd9", "#49b35a", "#e0b43a",
                                   "#8a4fc2", "#2fb3b0", "#c2578a", "#6b6b6b"};

// A picture in the style of the stage's: gradient, shapes, a path and strokes.
std::string StagePicture(int i) {
  std::ostringstream svg;
  svg << "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='200' viewBox='0 0 200 200'>"
      << "<defs><linearGradient id='g' x1='0%' y1='0%' x2='0%' y2='100%'>"
      << "<stop offset='0%' stop-color='" << kHexColours[i % 8] << "'/>"
      << "<stop offset='100%' stop-color='" << kHexColours[(i + 3) % 8] << "'/>"
      << "</linearGradient></defs>"
      << "<rect x='10' y='10' width='180' height='180' rx='24' fill='url(#g)' stroke='#202020' "
         "stroke-width='6'/>"
      << "<circle cx='100' cy='90' r='" << 30 + i << "' fill='" << kHexColours[(i + 5) % 8]
      << "' opacity='0.8'/>"
      << "<path d='M30 170 Q100 " << 100 + 3 * i
      << " 170 170 Z' fill='#f0f0f0' stroke='#202020' stroke-width='4'/></svg>";
  return svg.str();
}

// A room's background, of the canvas's own shape: a wall, a floor and a window.
std::string RoomPicture() {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='720' height='1280' viewBox='0 0 720 1280'>"
         "<defs><linearGradient id='w' x1='0%' y1='0%' x2='0%' y2='100%'>"
         "<stop offset='0%' stop-color='#e8dcc0'/><stop offset='100%' stop-color='#b8a888'/>"
         "</linearGradient></defs>"
         "<rect width='720' height='900' fill='url(#w)'/>"
         "<rect y='900' width='720' height='380' fill='#7a5a3a'/>"
         "<rect x='200' y='180' width='320' height='360' fill='#9fc8e8' stroke='#5a4030' "
         "stroke-width='16'/></svg>";
}

// "p12.svg" and the like; built by a stream, as g++ 12 warns wrongly about short
// concatenations at -O3.
std::string Numbered(const char* prefix, int i, const char* suffix = "") {
  std::ostringstream name;
  name << prefix << i << suffix;
  return name.str();
}

// A content folder of its own with the pictures, removed afterwards.
class BenchContent {
 public:
  BenchContent() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quindle-bench-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    std::filesystem::create_directories(root_ / "pictures");
    for (int i = 0; i < kPictures; ++i) {
      std::ofstream(root_ / "pictures" / Numbered("p", i, ".svg")) << StagePicture(i);
    }
    std::ofstream(root_ / "pictures" / "room.svg") << RoomPicture();
  }
  ~BenchContent() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

Node& Place(Node& parent, const std::string& name, Vec2 centre, Vec2 size) {
  Node& node = parent.AddChild(name);
  node.GetTransform().SetLocalPosition({centre.x, centre.y, 0});
  node.GetTransform().SetSize(size);
  return node;
}

// How the busy screen's pictures are faded: not at all, held half faded, or fading (their
// alpha changing every frame, as while a dialog fades in).
enum class Fade { None, Held, Fading };

// A busy room: a full-canvas background, 60 pictures of 100 to 400 units in three groups
// (some turned), two of the groups half faded unless `fade` is None, and 20 labels. Answers the
// two faded groups.
std::vector<FadeGroup*> BuildBusyScreen(Engine& engine, Fade fade) {
  const bool faded = fade != Fade::None;
  Node& root = engine.GetWorld().CreateRootNode("Screen");
  root.GetTransform().SetSize({720, 1280});
  root.Add<ImageView>().SetPicture(engine.Pictures().Intern("room.svg"));
  Node* groups[3];
  std::vector<FadeGroup*> fadedGroups;
  for (int g = 0; g < 3; ++g) {
    groups[g] = &Place(root, Numbered("Group", g), {0, 0}, {720, 1280});
    FadeGroup& group = groups[g]->Add<FadeGroup>();
    group.SetAlpha(g == 0 || !faded ? 1.0f : 0.6f + 0.2f * static_cast<float>(g - 1));
    if (g != 0) {
      fadedGroups.push_back(&group);
    }
  }
  for (int i = 0; i < kViews; ++i) {
    float side = 100 + static_cast<float>((i * 37) % 301);
    Vec2 centre{static_cast<float>((i * 113) % 620) - 310,
                static_cast<float>((i * 197) % 1080) - 540};
    Node& view = Place(*groups[i % 3], Numbered("View", i), centre, {side, side});
    view.Add<ImageView>().SetPicture(
        engine.Pictures().Intern(Numbered("p", i % kPictures, ".svg")));
    if (i % 7 == 0) {
      view.GetTransform().SetRotationEuler({0, 0, 15.0f * static_cast<float>(i % 5)});
    }
  }
  for (int i = 0; i < kLabels; ++i) {
    Node& node =
        Place(root, Numbered("Label", i), {0, static_cast<float>(i * 60) - 570}, {600, 56});
    auto& label = node.Add<TextLabel>();
    label.SetText(i % 2 == 0 ? "The key is under the blue vase" : "青い花瓶の下に鍵があります");
    label.SetFontSize(28 + static_cast<float>(i % 3) * 4);
    label.SetColor({1, 1, 1, 1});
  }
  return fadedGroups;
}

void ReportBudget(benchmark::State& state, double seconds) {
  state.counters["frame_budget"] =
      benchmark::Counter(seconds / kFrameBudgetSeconds, benchmark::Counter::kAvgIterations);
}

// A frame of the busy screen once its pictures and text are rasterised: what the window and
// the driver's screenshots pay while a room is shown. The argument is how two thirds of the
// pictures are faded (blending every pixel costs SDL's software renderer most; a fade in
// progress gives them a new alpha every frame).
void BM_BusyScreenFrame(benchmark::State& state) {
  BenchContent content;
  Engine engine;
  const Fade fade = static_cast<Fade>(state.range(0));
  const std::vector<FadeGroup*> faded = BuildBusyScreen(engine, fade);
  RenderSettings settings;
  settings.contentDir = content.Root();
  OffscreenRenderer renderer(settings, engine.Log());
  renderer.Draw(engine.GetWorld());
  double seconds = 0;
  int frame = 0;
  for (auto _ : state) {
    if (fade == Fade::Fading) {
      // Half a second from 0.2 to 0.8 and back, a step every frame.
      const float step = static_cast<float>(frame++ % 60) / 30.0f;
      for (FadeGroup* group : faded) {
        group->SetAlpha(0.2f + 0.6f * (step <= 1 ? step : 2 - step));
      }
    }
    auto start = std::chrono::steady_clock::now();
    renderer.Draw(engine.GetWorld());
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  ReportBudget(state, seconds);
}
BENCHMARK(BM_BusyScreenFrame)
    ->ArgName("fade")
    ->Arg(static_cast<int>(Fade::None))
    ->Arg(static_cast<int>(Fade::Held))
    ->Arg(static_cast<int>(Fade::Fading))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The first frame of the busy screen: every picture read and rasterised, every text set, as
// when a screenshot is taken with a new renderer.
void BM_BusyScreenFirstFrame(benchmark::State& state) {
  BenchContent content;
  Engine engine;
  BuildBusyScreen(engine, Fade::Held);
  RenderSettings settings;
  settings.contentDir = content.Root();
  double seconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    OffscreenRenderer renderer(settings, engine.Log());
    renderer.Draw(engine.GetWorld());
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  ReportBudget(state, seconds);
}
BENCHMARK(BM_BusyScreenFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quindle
