#include "platform/sdl/SurfaceIo.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/sdl/SdlError.h"

namespace quindle {

namespace {
SurfacePtr RgbaSurface(int width, int height) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    ThrowSdlError("cannot make a surface");
  }
  return surface;
}
}  // namespace

SurfacePtr ReadRendererPixels(SDL_Renderer* renderer) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
    ThrowSdlError("cannot tell the size of the drawing");
  }
  SurfacePtr surface = RgbaSurface(width, height);
  // Read the whole output, letterbox included, whatever viewport the logical size has set.
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer, &viewport);
  SDL_RenderSetViewport(renderer, nullptr);
  int read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                  surface->pitch);
  SDL_RenderSetViewport(renderer, &viewport);
  if (read != 0) {
    ThrowSdlError("cannot read the drawing back");
  }
  return surface;
}

void SavePng(SDL_Surface* surface, const std::filesystem::path& file) {
  if (IMG_SavePNG(surface, file.c_str()) != 0) {
    ThrowSdlError("cannot write " + file.string());
  }
}

PixelImage ToPixelImage(SDL_Surface* surface) {
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    ThrowSdlError("cannot convert the pixels");
  }
  PixelImage image{rgba->w, rgba->h, {}};
  image.pixels.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
  const auto* bytes = static_cast<const unsigned char*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w)],
                bytes + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * sizeof(Rgba));
  }
  return image;
}

}  // namespace quindle
