#include "platform/sdl/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "platform/Engine.h"
#include "platform/HotSpotAid.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/ScreenshotFileName.h"
#include "platform/sdl/SdlError.h"
#include "platform/sdl/SdlSubsystem.h"
#include "platform/sdl/SdlWindowProbe.h"
#include "platform/sdl/VideoSession.h"
#include "platform/sdl/Window.h"
#include "platform/sdl/WindowInput.h"

namespace quindle {

namespace {

// After the last change the loop keeps the display's pace this long before it waits for the
// next timed step, so that a script stepping something every few frames is not slowed down.
constexpr std::int64_t kSettleMicros = 250'000;
// The longest idle wait: scripts that look at the world every frame (the network, a retry
// timer) still see it about ten times a second.
constexpr std::int64_t kLongestWaitMicros = 100'000;

// F12: the canvas drawn off-screen, as the headless driver's screenshots are.
class Screenshots {
 public:
  Screenshots(Engine& engine, const WindowOptions& options) : engine_(engine), options_(options) {}

  void Take() {
    if (options_.screenshotFolder.empty()) {
      engine_.Log().Error("screenshot not written: there is no pictures folder (HOME is not set)");
      return;
    }
    std::filesystem::path file =
        options_.screenshotFolder / ScreenshotFileName(std::chrono::system_clock::now());
    try {
      std::filesystem::create_directories(options_.screenshotFolder);
      if (!renderer_) {
        renderer_ = std::make_unique<OffscreenRenderer>(options_.render, engine_.Log());
      }
      renderer_->Draw(engine_.GetWorld());
      renderer_->SavePng(file);
      engine_.Log().Info("screenshot written to " + std::filesystem::absolute(file).string());
    } catch (const SdlError& e) {
      engine_.Log().Error(std::string("screenshot not written: ") + e.what());
    } catch (const std::filesystem::filesystem_error& e) {
      engine_.Log().Error(std::string("screenshot not written: ") + e.what());
    }
  }

 private:
  Engine& engine_;
  const WindowOptions& options_;
  std::unique_ptr<OffscreenRenderer> renderer_;
};

bool IsFullScreen(SDL_Window* window) {
  return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

WindowGeometry WindowedGeometry(SDL_Window* window) {
  WindowGeometry g;
  SDL_GetWindowPosition(window, &g.x, &g.y);
  SDL_GetWindowSize(window, &g.width, &g.height);
  return g;
}

}  // namespace

struct WindowLoop::Parts {
  Parts(Engine& e, const WindowOptions& o)
      : starting(SdlSubsystem::LockStarts()),
        engine(e),
        options(o),
        window(OpenGameWindow(o.title, o.geometry)),
        renderer(OpenGameRenderer(window.get())),
        scene(renderer.get(), o.render, e.Log()),
        probe(
            window.get(), renderer.get(), [this] { Draw(); }, [this] { return presented; }),
        input(e, o.escapeIsBackKey),
        screenshots(e, o),
        windowed(o.geometry ? *o.geometry : WindowedGeometry(window.get())) {
    if (!o.icon.empty()) {
      SetWindowIcon(window.get(), o.icon, e.Log());
    }
    starting.unlock();
  }

  bool Hidden() const {
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
  }

  // Draws this turn's frame, once.
  void Draw() {
    if (drawnThisTurn) {
      return;
    }
    scene.Draw(engine.GetWorld());
    drawnThisTurn = true;
    drawnChanges = engine.GetWorld().Changes();
  }

  void ToggleFullScreen() {
    const bool full = IsFullScreen(window.get());
    if (!full) {
      windowed = WindowedGeometry(window.get());
    }
    if (SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
      engine.Log().Warning(std::string("cannot switch full screen: ") + SDL_GetError());
    } else if (full) {
      // Back where and as large as it was, also where the system does not restore it.
      SDL_SetWindowSize(window.get(), windowed.width, windowed.height);
      SDL_SetWindowPosition(window.get(), windowed.x, windowed.y);
    }
    needsDrawing = true;
  }

  void KeepGeometry() {
    if (!options.keepGeometry) {
      return;
    }
    const bool full = IsFullScreen(window.get());
    WindowGeometry g = full ? windowed : WindowedGeometry(window.get());
    g.fullScreen = full;
    options.keepGeometry(g);
  }

  // SDL writes its hints while the window and renderer are made; nothing else may start then.
  std::unique_lock<std::recursive_mutex> starting;
  VideoSession video;
  Engine& engine;
  const WindowOptions& options;
  WindowPtr window;
  RendererPtr renderer;
  SceneRenderer scene;
  SdlWindowProbe probe;
  WindowInput input;
  Screenshots screenshots;
  FramePacer pacer;
  WindowGeometry windowed;  // where the window stands when it is not full screen
  bool needsDrawing = true;
  bool drawnThisTurn = false;
  bool ranFrame = false;
  bool closed = false;
  std::uint64_t drawnChanges = 0;
  std::int64_t lastChangeMicros = 0;
  int presented = 0;
  int shownScene = -1;  // the scene whose frames were shown last
};

WindowLoop::WindowLoop(Engine& engine, const WindowOptions& options)
    : parts_(std::make_unique<Parts>(engine, options)) {}

WindowLoop::~WindowLoop() = default;

int WindowLoop::Presented() const {
  return parts_->presented;
}

bool WindowLoop::RunOneFrame() {
  Parts& p = *parts_;
  if (p.closed) {
    return false;
  }
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    p.input.Handle(event);
  }
  p.needsDrawing = p.input.TakeRedrawRequest() || p.needsDrawing;
  if (p.input.TakeFullScreenRequest()) {
    p.ToggleFullScreen();
  }
  const bool close = p.input.CloseRequested();
  p.drawnThisTurn = false;
  p.ranFrame = false;
  if (!close && p.Hidden()) {
    // Nothing is drawn and the game's clock stands still, as a phone pauses an app in the
    // background; sequences and timers go on where they stopped once the window is back.
    p.pacer.Pause();
    p.needsDrawing = true;
  } else if (!close) {
    if (p.input.TakeScreenshotRequest()) {
      p.screenshots.Take();
    }
    if (p.input.TakeHotSpotRequest()) {
      if (HotSpotAid* aid = p.engine.Services().Find<HotSpotAid>()) {
        aid->Flash();
      }
    }
    p.engine.RunFrame(p.pacer.NextDelta());
    p.ranFrame = true;
    p.scene.PrepareAhead(p.engine.Next());
    const std::uint64_t changes = p.engine.GetWorld().Changes();
    if (changes != p.drawnChanges) {
      p.lastChangeMicros = p.engine.Time().nowMicros;
    }
    if (p.needsDrawing || changes != p.drawnChanges) {
      p.Draw();
      p.needsDrawing = false;
    }
  }
  if (p.options.afterFrame) {
    p.options.afterFrame(p.probe);
  }
  if (p.drawnThisTurn) {
    SDL_RenderPresent(p.renderer.get());
    if (++p.presented == 1 && p.options.firstFrameShown) {
      p.options.firstFrameShown();
    }
    const int scene = p.engine.CurrentSceneIndex();
    if (scene != p.shownScene) {
      // How long a start takes is measured to the main scene's first (tools/bench_table.py).
      p.shownScene = scene;
      p.engine.Log().Info("scene " + std::to_string(scene) + "'s first frame shown");
    }
  }
  if (close || p.engine.QuitRequested()) {
    p.closed = true;
    p.KeepGeometry();
    return false;
  }
  return true;
}

void WindowLoop::WaitForNextFrame() {
  Parts& p = *parts_;
  std::int64_t waitMicros = kLongestWaitMicros;
  if (p.ranFrame) {
    const std::int64_t now = p.engine.Time().nowMicros;
    const auto next = p.engine.NextStepMicros();
    const auto untilFrame =
        std::chrono::duration_cast<std::chrono::microseconds>(p.pacer.UntilNextFrame()).count();
    if ((next && *next <= now) || now - p.lastChangeMicros < kSettleMicros) {
      waitMicros = untilFrame;
    } else if (next) {
      waitMicros = std::clamp<std::int64_t>(*next - now, untilFrame, kLongestWaitMicros);
    }
  }
  if (waitMicros <= 0) {
    return;
  }
  // Rounded up, so that a timed step is not woken for a millisecond early and waited for again.
  const int millis = static_cast<int>((waitMicros + 999) / 1000);
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, millis) != 0) {
    parts_->input.Handle(event);
  }
}

}  // namespace quindle
