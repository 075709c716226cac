// The longest frame of the window while the shipped stage is played through: every view and
// dialog of the walkthrough shown for the first time, with the renderer the window uses. The
// game runs on the driver's virtual time; a frame is drawn and shown after every command and
// every tenth of a second of a wait, each timed from the start of its drawing to the end of its
// presenting (which here does not wait for the display). Needs a display (./dev bench --table runs
// it under xvfb-run where there is none).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/HeadlessDriver.h"
#include "app/Options.h"
#include "platform/Engine.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlError.h"
#include "platform/sdl/VideoSession.h"
#include "platform/sdl/Window.h"
#include "support/PlayFile.h"

namespace quindle {
namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60;
constexpr double kWaitStepSeconds = 0.1;
// The least time a person looks at what is shown before tapping; with gaps, the pictures
// prepared ahead may be made in it (the run goes on as soon as they are).
constexpr std::chrono::milliseconds kTapGap{250};

// A wait taken in steps, so that what appears during it is drawn when it appears.
std::vector<std::string> Steps(const std::string& command) {
  if (command.rfind("wait ", 0) != 0) {
    return {command};
  }
  std::vector<std::string> steps;
  for (double left = std::atof(command.c_str() + 5); left > 1e-6; left -= kWaitStepSeconds) {
    steps.push_back("wait " + std::to_string(std::min(left, kWaitStepSeconds)));
  }
  return steps;
}

// The wall time a person gives the worker before the step: a wait lasts its own time on the
// window's real clock, and a tap comes after a look at what is shown.
std::chrono::milliseconds PersonsTime(const std::string& step) {
  if (step.rfind("wait ", 0) == 0) {
    return std::chrono::milliseconds(std::lround(std::atof(step.c_str() + 5) * 1000));
  }
  return step.rfind("tap", 0) == 0 ? kTapGap : std::chrono::milliseconds(0);
}

// Arguments: whether pictures are prepared ahead on the worker (as the window does), and
// whether taps have a person's gap between them (else every step follows the last frame at once).
void BM_LongestFrameWhenFirstShown(benchmark::State& state) {
  const bool ahead = state.range(0) != 0;
  const bool gaps = state.range(1) != 0;
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    state.SkipWithError("no display");
    return;
  }
  // The walkthrough's first run: from a fresh install to the clear dialog.
  const testing::GameRun play =
      testing::ReadPlay(QUINDLE_SOURCE_DIR "/content/plays/walkthrough.txt").runs.front();
  const std::filesystem::path save =
      std::filesystem::temp_directory_path() / ("quindle-bench-" + std::to_string(::getpid()));
  std::vector<std::string> arguments = play.args;
  for (const char* a : {"--save-dir", save.c_str(), "--content", QUINDLE_SOURCE_DIR "/content"}) {
    arguments.emplace_back(a);
  }
  const Options options = Options::Parse(arguments);
  double longestMs = 0;
  double titleMs = 0;
  std::string longestAfter;
  int frames = 0;
  int overBudget = 0;  // frames longer than 1/60 s
  for (auto _ : state) {
    std::filesystem::remove_all(save);
    try {
      VideoSession video;
      GameSetup setup(options, Presentation::Headless);
      setup.GetEngine().Log().SetEcho(nullptr);
      setup.Start();
      Engine& engine = setup.GetEngine();
      HeadlessDriver driver(engine, setup.MakeDriverHooks());
      driver.Start();
      // Presenting does not wait for the display, so that a frame's time is its own work.
      SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
      WindowPtr window = OpenGameWindow("first showing");
      RendererPtr renderer = OpenGameRenderer(window.get());
      RenderSettings settings;
      settings.contentDir = options.ContentDir();
      SceneRenderer scene(renderer.get(), settings, engine.Log());
      // One frame as the window draws it; answers its time in milliseconds.
      const auto drawFrame = [&] {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
        }
        const auto start = std::chrono::steady_clock::now();
        if (ahead) {
          scene.PrepareAhead(engine.Next());
        }
        scene.Draw(engine.GetWorld());
        SDL_RenderPresent(renderer.get());
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
      };
      // The title screen as the window first shows it, before anything is tapped: part of
      // starting up (nothing can be ready ahead of it), so kept apart from the frames after.
      titleMs = drawFrame();
      for (const testing::Command& command : play.commands) {
        for (const std::string& step : Steps(command.text)) {
          if (gaps) {
            scene.AwaitPicturesAhead(PersonsTime(step));
          }
          driver.Execute(step);
          const double ms = drawFrame();
          ++frames;
          overBudget += ms > kFrameBudgetMs ? 1 : 0;
          if (ms > longestMs) {
            longestMs = ms;
            longestAfter = step;
          }
        }
      }
    } catch (const NoDisplayError& e) {
      state.SkipWithError(e.what());
      break;
    }
  }
  std::filesystem::remove_all(save);
  state.counters["longest_ms"] = longestMs;
  state.counters["frame_budget"] = longestMs / kFrameBudgetMs;
  state.counters["frames"] = frames;
  state.counters["title_ms"] = titleMs;
  state.counters["over_budget"] = overBudget;
  // The process's peak, the window's renderer and every picture prepared ahead included.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
  state.SetLabel("after '" + longestAfter + "'");
}
BENCHMARK(BM_LongestFrameWhenFirstShown)
    ->ArgNames({"ahead", "gaps"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace quindle
