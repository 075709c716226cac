#include "platform/sdl/Raster.h"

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

}  // namespace

OwnedRaster RasterFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  // One pixel layout for every texture: the one SDL's software blitters are fastest with.
  SurfacePtr argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) {
    ThrowSdlError("cannot convert pixels");
  }
  OwnedRaster raster{TexturePtr(SDL_CreateTextureFromSurface(renderer, argb.get())),
                     EveryPixelOpaque(argb.get())};
  if (!raster.texture) {
    ThrowSdlError("cannot make a texture");
  }
  SDL_SetTextureScaleMode(raster.texture.get(), SDL_ScaleModeLinear);
  return raster;
}

}  // namespace quindle
