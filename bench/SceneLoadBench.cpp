#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "StageYaml.h"
#include "platform/ImageView.h"
#include "platform/PictureLibrary.h"
#include "platform/Script.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/TypeRegistrar.h"
#include "platform/scene/YamlScene.h"

namespace quindle {
namespace {

// A hot spot script as rooms carry them: a sound, numbers and references up, across and down.
class BenchSpot : public Script {
 public:
  std::string clickSound;
  int order = 0;
  float delay = 0;
  Ref<Node> room;
  Ref<ImageView> image;
  Ref<BenchSpot> next;
  int clicks = 0;

  void OnClicked() { ++clicks; }

  static void Reflect(SceneType<BenchSpot>& t) {
    t.Sound("clickSound", &BenchSpot::clickSound);
    t.Field("order", &BenchSpot::order);
    t.Field("delay", &BenchSpot::delay);
    t.Field("room", &BenchSpot::room);
    t.Field("image", &BenchSpot::image);
    t.Field("next", &BenchSpot::next);
    t.Method("OnClicked", &BenchSpot::OnClicked);
  }
};
QUINDLE_SCRIPT(BenchSpot, Script);

// A content folder with the stage's pictures and sound, removed afterwards.
class BenchContent {
 public:
  BenchContent() {
    std::random_device seed;
    root_ = std::filesystem::temp_directory_path() / ("quindle-bench-" + std::to_string(seed()));
    for (const char* file : {"pictures/room.svg", "pictures/key.svg", "sounds/click.wav"}) {
      std::filesystem::create_directories((root_ / file).parent_path());
      std::ofstream(root_ / file) << "x";
    }
  }
  ~BenchContent() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ContentPaths Paths() const { return ContentPaths(root_); }

 private:
  std::filesystem::path root_;
};

// Reading, checking and building a whole stage from YAML text, as a scene load does on the
// loader thread.
void BM_LoadStage(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  const std::string yaml = StageYaml(rooms);
  BenchContent content;
  PictureLibrary pictures;
  for (auto _ : state) {
    SceneBuild build = BuildScene(yaml, "stage.yaml", content.Paths(), pictures);
    if (!build.problems.empty()) {
      state.SkipWithError(build.problems.front().ToString().c_str());
      break;
    }
    benchmark::DoNotOptimize(build.roots.data());
    state.PauseTiming();
    build.roots.clear();
    state.ResumeTiming();
  }
  state.SetComplexityN(rooms);
  state.counters["rooms/s"] =
      benchmark::Counter(static_cast<double>(rooms), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["yaml_MB"] = static_cast<double>(yaml.size()) / 1e6;
}
BENCHMARK(BM_LoadStage)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity(benchmark::oN);

// The shipped main scene and the files it includes, read, checked and built as at start-up.
void BM_LoadMainScene(benchmark::State& state) {
  const ContentPaths content(QUINDLE_SOURCE_DIR "/content");
  PictureLibrary pictures;
  for (auto _ : state) {
    SceneBuild build = BuildSceneFile(content.Scenes() / "main.yaml", content, pictures);
    if (!build.problems.empty()) {
      state.SkipWithError(build.problems.front().ToString().c_str());
      break;
    }
    benchmark::DoNotOptimize(build.roots.data());
  }
}
BENCHMARK(BM_LoadMainScene)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quindle
