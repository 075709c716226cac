#include "platform/sdl/Window.h"

#include <SDL.h>

#include <chrono>
#include <memory>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/ScreenshotFileName.h"
#include "platform/sdl/SdlError.h"
#include "platform/sdl/SdlPointers.h"
#include "platform/sdl/SdlWindowProbe.h"
#include "platform/sdl/VideoSession.h"
#include "platform/sdl/WindowInput.h"
#include "platform/sdl/WindowLayout.h"

namespace quindle {

namespace {

constexpr int kMinimumWidth = 180;
constexpr int kMinimumHeight = 320;

WindowPtr OpenWindow(const std::string& title) {
  SDL_Rect usable{0, 0, 0, 0};
  SDL_GetDisplayUsableBounds(0, &usable);
  WindowSize size = InitialWindowSize(usable.w, usable.h);
  WindowPtr window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    size.width, size.height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    ThrowSdlError("cannot open the window");
  }
  SDL_SetWindowMinimumSize(window.get(), kMinimumWidth, kMinimumHeight);
  return window;
}

// A renderer drawing the canvas scaled to fit the window, letterboxed; accelerated and waiting
// for the display where there is one, else SDL's software renderer.
RendererPtr OpenRenderer(SDL_Window* window) {
  RendererPtr renderer(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) {
    renderer.reset(SDL_CreateRenderer(window, -1, 0));
  }
  if (!renderer) {
    ThrowSdlError("cannot draw in the window");
  }
  if (SDL_RenderSetLogicalSize(renderer.get(), static_cast<int>(Canvas::kWidth),
                               static_cast<int>(Canvas::kHeight)) != 0) {
    ThrowSdlError("cannot fit the canvas to the window");
  }
  return renderer;
}

// F12: the canvas drawn off-screen, as the headless driver's screenshots are.
class Screenshots {
 public:
  Screenshots(Engine& engine, const WindowOptions& options) : engine_(engine), options_(options) {}

  void Take() {
    std::filesystem::path file =
        options_.screenshotFolder / ScreenshotFileName(std::chrono::system_clock::now());
    try {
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
  VideoSession video;
  WindowPtr window = OpenWindow(options.title);
  RendererPtr renderer = OpenRenderer(window.get());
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
    scene.Draw(engine.GetWorld());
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
