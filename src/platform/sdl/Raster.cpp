#include "platform/sdl/Raster.h"

#include <cstddef>
#include <utility>

#include "platform/sdl/SdlError.h"

namespace quindle {

namespace {

// Whether every pixel of 32-bit pixels with this alpha mask is opaque.
bool EveryPixelOpaque(const void* pixels, int pitch, int width, int height, Uint32 alphaMask) {
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * pitch);
    for (int x = 0; x < width; ++x) {
      if ((row[x] & alphaMask) != alphaMask) {
        return false;
      }
    }
  }
  return true;
}

// Whether SDL_ConvertPixels turns the surface's pixels into ARGB8888 as SDL_ConvertSurfaceFormat
// would: a direct format, with no palette and no colour key to turn into alpha.
bool ConvertsDirectly(SDL_Surface* surface) {
  return !SDL_ISPIXELFORMAT_INDEXED(surface->format->format) &&
         !SDL_ISPIXELFORMAT_FOURCC(surface->format->format) && !SDL_HasColorKey(surface) &&
         !SDL_MUSTLOCK(surface);
}

SurfacePtr InArgb(SurfacePtr surface) {
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  if (!surface) {
    ThrowSdlError("cannot convert pixels");
  }
  return surface;
}

// On the software renderer a streaming texture is a plain surface, as a static one is, with its
// pixels open to reading. The pixels are converted straight into it: a full-screen picture is
// 3.7 MB, and a screenshot's peak memory is made of such copies.
OwnedRaster StreamingRaster(SDL_Renderer* renderer, SurfacePtr surface) {
  if (!ConvertsDirectly(surface.get())) {
    surface = InArgb(std::move(surface));
  }
  OwnedRaster raster{
      TexturePtr(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   surface->w, surface->h)),
      false};
  void* pixels = nullptr;
  int pitch = 0;
  if (!raster.texture || SDL_LockTexture(raster.texture.get(), nullptr, &pixels, &pitch) != 0) {
    ThrowSdlError("cannot make a texture");
  }
  int converted =
      SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                        surface->pitch, SDL_PIXELFORMAT_ARGB8888, pixels, pitch);
  raster.opaque = EveryPixelOpaque(pixels, pitch, surface->w, surface->h, 0xFF000000u);
  SDL_UnlockTexture(raster.texture.get());
  if (converted != 0) {
    ThrowSdlError("cannot convert pixels");
  }
  return raster;
}

// Any other renderer converts the pixels to a layout of its own as it uploads them.
OwnedRaster UploadedRaster(SDL_Renderer* renderer, SurfacePtr surface) {
  const SDL_PixelFormat& format = *surface->format;
  if (format.BytesPerPixel != 4 || SDL_ISPIXELFORMAT_INDEXED(format.format) ||
      SDL_HasColorKey(surface.get()) || SDL_MUSTLOCK(surface.get())) {
    surface = InArgb(std::move(surface));
  }
  const Uint32 alphaMask = surface->format->Amask;
  return {TexturePtr(SDL_CreateTextureFromSurface(renderer, surface.get())),
          alphaMask == 0 ||
              EveryPixelOpaque(surface->pixels, surface->pitch, surface->w, surface->h, alphaMask)};
}

}  // namespace

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

OwnedRaster RasterFromSurface(SDL_Renderer* renderer, SurfacePtr surface) {
  // One pixel layout for every texture of the software renderer: the one SDL's software
  // blitters are fastest with.
  OwnedRaster raster = IsSoftwareRenderer(renderer) ? StreamingRaster(renderer, std::move(surface))
                                                    : UploadedRaster(renderer, std::move(surface));
  if (!raster.texture) {
    ThrowSdlError("cannot make a texture");
  }
  SDL_SetTextureBlendMode(raster.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(raster.texture.get(), SDL_ScaleModeLinear);
  return raster;
}

LockedPixels::LockedPixels(SDL_Texture* texture) : texture_(texture) {
  Uint32 format = 0;
  int access = 0;
  if (SDL_QueryTexture(texture, &format, &access, &width_, &height_) != 0 ||
      access != SDL_TEXTUREACCESS_STREAMING || format != SDL_PIXELFORMAT_ARGB8888 ||
      SDL_LockTexture(texture, nullptr, &pixels_, &pitch_) != 0) {
    pixels_ = nullptr;
  }
}

LockedPixels::~LockedPixels() {
  if (pixels_ != nullptr) {
    SDL_UnlockTexture(texture_);
  }
}

}  // namespace quindle
