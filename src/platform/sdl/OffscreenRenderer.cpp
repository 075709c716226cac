/*
 * Draws a world into memory with SDL's software renderer and hands out the result as pixels or a
 * PNG file. Parts holds the chain: a pixel buffer, a surface over it, a renderer on the surface
 * and the scene renderer on top. Draw fills the buffer; Pixels and SavePng read it through Drawn,
 * which flushes first.
 */
#include "platform/sdl/OffscreenRenderer.h"

#include <SDL.h>

#include <cstddef>
#include <memory>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlError.h"
#include "platform/sdl/SdlPointers.h"
#include "platform/sdl/SurfaceIo.h"

namespace quindle {

namespace {

constexpr int kCanvasWidth = static_cast<int>(Canvas::kWidth);
constexpr int kCanvasHeight = static_cast<int>(Canvas::kHeight);

// The buffer comes from SDL_calloc, so it must go back through SDL_free.
struct FreeDeleter {
  void operator()(void* p) const { SDL_free(p); }
};
using PixelsPtr = std::unique_ptr<void, FreeDeleter>;

// The canvas's pixels, zeroed by calloc: fresh pages from the system stay untouched (and out of
// the resident memory) until the first frame is drawn, after its pictures are rasterised.
PixelsPtr CanvasPixels() {
  PixelsPtr pixels(SDL_calloc(static_cast<std::size_t>(kCanvasWidth) * kCanvasHeight, 4));
  if (!pixels) {
    ThrowSdlError("cannot make the off-screen canvas");
  }
  return pixels;
}

SurfacePtr CanvasSurface(void* pixels) {
  // The surface borrows the buffer and does not free it; a row is four bytes a pixel with no
  // padding.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels, kCanvasWidth, kCanvasHeight, 32, kCanvasWidth * 4, SDL_PIXELFORMAT_ARGB8888));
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
      : pixels(CanvasPixels()),
        surface(CanvasSurface(pixels.get())),
        renderer(SoftwareRenderer(surface.get())),
        scene(renderer.get(), settings, log, RasterKeeping::LastFrame) {
    scene.SetTargetSurface(surface.get());
  }

  SDL_Surface* Drawn() const {
    // SDL may hold draw calls back in a batch; without the flush the surface could lack the latest
    // ones.
    SDL_RenderFlush(renderer.get());
    return surface.get();
  }

  // Order matters: each later member uses an earlier one, and destruction runs from the last to
  // the first.
  PixelsPtr pixels;
  SurfacePtr surface;
  RendererPtr renderer;
  SceneRenderer scene;
};

OffscreenRenderer::OffscreenRenderer(const RenderSettings& settings, DebugLog& log)
    : parts_(std::make_unique<Parts>(settings, log)) {}

// Defined here because unique_ptr needs the full Parts to delete it.
OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::Draw(const World& world) {
  parts_->scene.Prepare(world);
  parts_->scene.Draw(world);
}

PixelImage OffscreenRenderer::Pixels() const {
  return ToPixelImage(parts_->Drawn());
}

void OffscreenRenderer::SavePng(const std::filesystem::path& file) const {
  // Qualified, or the name would find this member instead of the free function.
  quindle::SavePng(parts_->Drawn(), file);
}

void SaveScreenshot(Engine& engine, const RenderSettings& settings,
                    const std::filesystem::path& file) {
  OffscreenRenderer renderer(settings, engine.Log());
  renderer.Draw(engine.GetWorld());
  renderer.SavePng(file);
}

}  // namespace quindle
