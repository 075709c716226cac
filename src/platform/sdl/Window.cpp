/*
 * Runs the game in a window. Each pass drains SDL's events into the input, takes a requested
 * screenshot, advances the engine by the paced delta, then draws and presents. A close request
 * ends the loop before the engine runs again, while a quit raised by the game ends it after that
 * frame has been presented.
 */
#include "platform/sdl/Window.h"

#include <SDL.h>

#include <chrono>
#include <memory>

#include "platform/Engine.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/ScreenshotFileName.h"
#include "platform/sdl/SdlError.h"
#include "platform/sdl/SdlPointers.h"
#include "platform/sdl/SdlWindowProbe.h"
#include "platform/sdl/VideoSession.h"
#include "platform/sdl/WindowInput.h"

namespace quindle {

namespace {

// F12: the canvas drawn off-screen, as the headless driver's screenshots are.
class Screenshots {
 public:
  // Keeps references to both arguments, so the engine and the options must outlive this object.
  Screenshots(Engine& engine, const WindowOptions& options) : engine_(engine), options_(options) {}

  void Take() {
    std::filesystem::path file =
        options_.screenshotFolder / ScreenshotFileName(std::chrono::system_clock::now());
    try {
      // The renderer is made at the first screenshot and reused. If making it throws, the pointer
      // stays empty and the next F12 tries again.
      if (!renderer_) {
        renderer_ = std::make_unique<OffscreenRenderer>(options_.render, engine_.Log());
      }
      renderer_->Draw(engine_.GetWorld());
      renderer_->SavePng(file);
      engine_.Log().Info("screenshot written to " + file.string());
    } catch (const SdlError& e) {
      engine_.Log().Error(std::string("screenshot not written: ") + e.what());
    }
  }

 private:
  Engine& engine_;
  const WindowOptions& options_;
  std::unique_ptr<OffscreenRenderer> renderer_;
};

}  // namespace

int RunWindow(Engine& engine, const WindowOptions& options) {
  // The order of these locals matters: they are destroyed in reverse, so the scene goes before the
  // renderer it draws with, the renderer before its window, and the window before SDL's video.
  VideoSession video;
  WindowPtr window = OpenGameWindow(options.title);
  RendererPtr renderer = OpenGameRenderer(window.get());
  SceneRenderer scene(renderer.get(), options.render, engine.Log());
  SdlWindowProbe probe(window.get(), renderer.get());
  WindowInput input(engine);
  Screenshots screenshots(engine, options);
  FramePacer pacer;
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      input.Handle(event);
    }
    if (input.CloseRequested()) {
      break;
    }
    if (input.TakeScreenshotRequest()) {
      screenshots.Take();
    }
    engine.RunFrame(pacer.NextDelta());
    scene.PrepareAhead(engine.Next());
    scene.Draw(engine.GetWorld());
    // Must run before the present, since SDL does not keep the back buffer's contents valid after
    // SDL_RenderPresent.
    if (options.afterFrame) {
      options.afterFrame(probe);
    }
    SDL_RenderPresent(renderer.get());
    if (engine.QuitRequested()) {
      break;
    }
    pacer.Wait();
  }
  return 0;
}

}  // namespace quindle
