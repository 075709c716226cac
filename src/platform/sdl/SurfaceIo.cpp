#include "platform/sdl/SurfaceIo.h"

#include <SDL_image.h>

#include <cstddef>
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

// Swaps the red and blue bytes of every pixel: ARGB8888 to ABGR8888 and back.
void SwapRedAndBlue(SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const Uint32 p = row[x];
      row[x] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    }
  }
}

void SaveAsIs(SDL_Surface* surface, const std::filesystem::path& file) {
  if (IMG_SavePNG(surface, file.c_str()) != 0) {
    ThrowSdlError("cannot write " + file.string());
  }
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
  // SDL_image writes the RGBA byte order (ABGR8888) as it is and makes a converted copy of any
  // other, 3.7 MB for the canvas. The canvas's ARGB8888 is turned into that order in place for
  // the write, and back after it.
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(surface)) {
    SaveAsIs(surface, file);
    return;
  }
  SurfacePtr rgba(SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h, 32,
                                                     surface->pitch, SDL_PIXELFORMAT_ABGR8888));
  if (!rgba) {
    ThrowSdlError("cannot make a surface");
  }
  SwapRedAndBlue(surface);
  struct Restore {
    SDL_Surface* surface;
    ~Restore() { SwapRedAndBlue(surface); }
  } restore{surface};
  SaveAsIs(rgba.get(), file);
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
