#include "platform/sdl/OffscreenRenderer.h"

#include <SDL.h>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlError.h"
#include "platform/sdl/SdlPointers.h"
#include "platform/sdl/SurfaceIo.h"

namespace quindle {

namespace {

SurfacePtr CanvasSurface() {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(Canvas::kWidth),
                                                    static_cast<int>(Canvas::kHeight), 32,
                                                    SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    ThrowSdlError("cannot make the off-screen canvas");
  }
  return surface;
}

RendererPtr SoftwareRenderer(SDL_Surface* surface) {
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface));
  if (!renderer) {
    ThrowSdlError("cannot make the off-screen renderer");
  }
  return renderer;
}

}  // namespace

struct OffscreenRenderer::Parts {
  Parts(const RenderSettings& settings, DebugLog& log)
      : surface(CanvasSurface()),
        renderer(SoftwareRenderer(surface.get())),
        scene(renderer.get(), settings, log) {
    scene.SetTargetSurface(surface.get());
  }

  SDL_Surface* Drawn() const {
    SDL_RenderFlush(renderer.get());
    return surface.get();
  }

  SurfacePtr surface;
  RendererPtr renderer;
  SceneRenderer scene;
};

OffscreenRenderer::OffscreenRenderer(const RenderSettings& settings, DebugLog& log)
    : parts_(std::make_unique<Parts>(settings, log)) {}

OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::Draw(const World& world) {
  parts_->scene.Draw(world);
}

PixelImage OffscreenRenderer::Pixels() const {
  return ToPixelImage(parts_->Drawn());
}

void OffscreenRenderer::SavePng(const std::filesystem::path& file) const {
  quindle::SavePng(parts_->Drawn(), file);
}

void SaveScreenshot(Engine& engine, const RenderSettings& settings,
                    const std::filesystem::path& file) {
  OffscreenRenderer renderer(settings, engine.Log());
  renderer.Draw(engine.GetWorld());
  renderer.SavePng(file);
}

}  // namespace quindle
