#include "platform/sdl/Raster.h"

#include <utility>

#include "platform/sdl/SdlError.h"

namespace quindle {

namespace {

bool EveryPixelOpaque(SDL_Surface* argb) {
  for (int y = 0; y < argb->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      if ((row[x] >> 24) != 0xFF) {
        return false;
      }
    }
  }
  return true;
}

// On the software renderer a streaming texture is a plain surface, as a static one is, with its
// pixels open to reading.
TexturePtr StreamingTexture(SDL_Renderer* renderer, SDL_Surface* argb) {
  TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h));
  if (texture && SDL_UpdateTexture(texture.get(), nullptr, argb->pixels, argb->pitch) != 0) {
    texture.reset();
  }
  if (texture) {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  }
  return texture;
}

}  // namespace

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

OwnedRaster RasterFromSurface(SDL_Renderer* renderer, SurfacePtr surface) {
  // One pixel layout for every texture: the one SDL's software blitters are fastest with. A
  // surface in another is let go as soon as it is converted: a full-screen picture is 3.7 MB,
  // and a screenshot's peak memory is made of such copies.
  SurfacePtr argb = std::move(surface);
  if (argb->format->format != SDL_PIXELFORMAT_ARGB8888) {
    argb.reset(SDL_ConvertSurfaceFormat(argb.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  if (!argb) {
    ThrowSdlError("cannot convert pixels");
  }
  OwnedRaster raster{IsSoftwareRenderer(renderer)
                         ? StreamingTexture(renderer, argb.get())
                         : TexturePtr(SDL_CreateTextureFromSurface(renderer, argb.get())),
                     EveryPixelOpaque(argb.get())};
  if (!raster.texture) {
    ThrowSdlError("cannot make a texture");
  }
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
