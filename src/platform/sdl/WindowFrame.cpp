/*
 * Runs one turn of the window: queued input is handled first, then the engine advances, the scene
 * is drawn, the hook sees it and the result is presented. A close request ends the turn before the
 * engine runs, whereas a quit from the engine is reported after its last frame is presented.
 */
#include "platform/sdl/WindowFrame.h"

#include <SDL.h>

#include <chrono>
#include <memory>

#include "platform/Engine.h"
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
  Screenshots(Engine& engine, const WindowOptions& options) : engine_(engine), options_(options) {}

  void Take() {
    std::filesystem::path file =
        options_.screenshotFolder / ScreenshotFileName(std::chrono::system_clock::now());
    try {
      // Made at the first screenshot and kept for the later ones.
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

class WindowFrame::Parts {
 public:
  Parts(Engine& engine, const WindowOptions& options)
      : window(OpenGameWindow(options.title)),
        renderer(OpenGameRenderer(window.get())),
        scene(renderer.get(), options.render, engine.Log()),
        probe(window.get(), renderer.get()),
        input(engine),
        screenshots(engine, options) {}

  // Members are built in this order and destroyed in reverse: video must start before the window
  // opens, and the window must outlive its renderer.
  VideoSession video;
  WindowPtr window;
  RendererPtr renderer;
  SceneRenderer scene;
  SdlWindowProbe probe;
  WindowInput input;
  Screenshots screenshots;
};

WindowFrame::WindowFrame(Engine& engine, const WindowOptions& options)
    : engine_(engine), options_(options), parts_(std::make_unique<Parts>(engine, options)) {}

WindowFrame::~WindowFrame() = default;

bool WindowFrame::Run(std::int64_t deltaMicros) {
  Parts& p = *parts_;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    p.input.Handle(event);
  }
  if (p.input.CloseRequested()) {
    return false;
  }
  if (p.input.TakeScreenshotRequest()) {
    p.screenshots.Take();
  }
  engine_.RunFrame(deltaMicros);
  p.scene.PrepareAhead(engine_.Next());
  p.scene.Draw(engine_.GetWorld());
  // Called before the present, while the drawn frame can still be read back.
  if (options_.afterFrame) {
    options_.afterFrame(p.probe);
  }
  SDL_RenderPresent(p.renderer.get());
  return !engine_.QuitRequested();
}

}  // namespace quindle
