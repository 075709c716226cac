// Start-up in the window: from nothing to the title screen drawn and shown, against an empty
// SDL window opened, drawn black and shown once. Both need a display (./dev bench --table runs
// them under xvfb-run where there is none) and skip without one.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/sdl/SdlPointers.h"
#include "platform/sdl/VideoSession.h"
#include "platform/sdl/Window.h"

namespace quindle {
namespace {

bool HasDisplay() {
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

bool StartButtonShown(Engine& engine) {
  for (Node* node : engine.GetWorld().FindBySuffix("StartButton")) {
    if (node->ActiveInHierarchy()) {
      return true;
    }
  }
  return false;
}

// The game set up as `quindle` does for its window, run until the first frame that shows the
// title screen's start button, which is then closed.
void BM_WindowStartToTitle(benchmark::State& state) {
  if (!HasDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  const std::filesystem::path save =
      std::filesystem::temp_directory_path() / ("quindle-bench-" + std::to_string(::getpid()));
  const Options options = Options::Parse(
      {"--save-dir", save.string(), "--ads", "nofill", "--content", QUINDLE_SOURCE_DIR "/content"});
  for (auto _ : state) {
    GameSetup setup(options, Presentation::Window);
    setup.GetEngine().Log().SetEcho(nullptr);
    setup.Start();
    Engine& engine = setup.GetEngine();
    WindowOptions window;
    window.render.contentDir = options.ContentDir();
    window.afterFrame = [&engine](WindowProbe& probe) {
      if (StartButtonShown(engine)) {
        probe.Close();
      }
    };
    try {
      RunWindow(engine, window);
    } catch (const NoDisplayError& e) {
      state.SkipWithError(e.what());
      break;
    }
  }
  std::filesystem::remove_all(save);
}
BENCHMARK(BM_WindowStartToTitle)->Unit(benchmark::kMillisecond)->UseRealTime();
// One start alone, for the peak memory of one game start in the window (run on its own:
// --benchmark_filter=BM_WindowStartToTitle/iterations:1/).
BENCHMARK(BM_WindowStartToTitle)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The least a window costs: SDL's video started, a window and its renderer made, one black
// frame shown.
void BM_EmptySdlWindow(benchmark::State& state) {
  if (!HasDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  for (auto _ : state) {
    std::optional<VideoSession> video;
    try {
      video.emplace();
    } catch (const NoDisplayError& e) {
      state.SkipWithError(e.what());
      break;
    }
    WindowPtr window(SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 405,
                                      720, SDL_WINDOW_RESIZABLE));
    RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, 0));
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    SDL_RenderPresent(renderer.get());
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
  }
}
BENCHMARK(BM_EmptySdlWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quindle
