#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "navigation/GameManager.h"
#include "navigation/ScreenManager.h"
#include "platform/FrameTime.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace quindle {
namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60;

// The shipped main scene's game screen: its room, the UI layer, the item bar and the banner;
// with argument 1 also the hint dialog open over them, the busiest screen.
void BM_DrawShippedGameScreen(benchmark::State& state) {
  std::filesystem::path save =
      std::filesystem::temp_directory_path() / ("quindle-bench-" + std::to_string(::getpid()));
  Options options = Options::Parse(
      {"--save-dir", save.string(), "--ads", "fill", "--content", QUINDLE_SOURCE_DIR "/content"});
  {
    GameSetup setup(options, Presentation::Headless);
    setup.GetEngine().Log().SetEcho(nullptr);
    setup.Start();
    Engine& engine = setup.GetEngine();
    VirtualClock clock;
    for (int i = 0; i < 120; ++i) {
      engine.RunFrame(clock.NextDelta());
    }
    ScreenManager::Instance().ShowGame();
    if (state.range(0) == 1) {
      GameManager::Instance().ShowHintDialog();
    }
    engine.RunFrame(clock.NextDelta());

    OffscreenRenderer renderer(RenderSettings{options.ContentDir(), kDefaultFontFile, {}},
                               engine.Log());
    renderer.Draw(engine.GetWorld());  // pictures are rasterised once, on the first frame
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
      renderer.Draw(engine.GetWorld());
    }
    std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    // The share of the 16.7 ms frame budget one frame takes.
    state.counters["frame_budget"] = benchmark::Counter(seconds.count() / kFrameBudgetSeconds,
                                                        benchmark::Counter::kAvgIterations);
  }
  std::filesystem::remove_all(save);
}
BENCHMARK(BM_DrawShippedGameScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quindle
