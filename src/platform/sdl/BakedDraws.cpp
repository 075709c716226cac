/*
 * Keeps finished copies of turned, mirrored or tinted draws. Bake looks for one under a key made
 * of the texture, tint, angle, flip and pixel size, has Render make it if there is none, and
 * returns it with the rectangle to copy it to. The frame number links the calls: lookups and
 * inserts pass the current one, and EndFrame, due once after a frame's draws, drops entries with
 * another.
 */
#include "platform/sdl/BakedDraws.h"

#include <cmath>
#include <functional>
#include <utility>

#include "platform/sdl/HashCombine.h"
#include "platform/sdl/SdlError.h"

namespace quindle {

std::size_t BakedDraws::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<SDL_Texture*>()(k.base);
  HashCombine(h, (k.tint.r << 24) | (k.tint.g << 16) | (k.tint.b << 8) | k.tint.a);
  HashCombine(h, k.centiDegrees);
  HashCombine(h, static_cast<int>(k.flip));
  HashCombine(h, k.width);
  HashCombine(h, k.height);
  return h;
}

std::optional<BakedDraws::Baked> BakedDraws::Bake(SDL_Texture* base, const Placement& p, Rgba tint,
                                                  Vec2 pixelScale) {
  int width = static_cast<int>(std::lround(p.dst.w * pixelScale.x));
  int height = static_cast<int>(std::lround(p.dst.h * pixelScale.y));
  // A draw under half a pixel wide or high rounds to zero and gets no bake.
  if (width < 1 || height < 1) {
    return std::nullopt;
  }
  double radians = p.angleDegrees * kDegreesToRadians;
  double c = std::fabs(std::cos(radians));
  double s = std::fabs(std::sin(radians));
  // The upright box around the turned picture: 100 by 50 at 30 degrees needs 86.6 + 25 wide and 50
  // + 43.3 high, so 112 by 94.
  int boxWidth = static_cast<int>(std::ceil(width * c + height * s));
  int boxHeight = static_cast<int>(std::ceil(width * s + height * c));
  // Angles are compared in hundredths of a degree, so 30.001 and 30.004 share a key.
  Key key{base, tint, std::lround(p.angleDegrees * 100), p.flip, width, height};

  Raster raster = baked_.Find(key, frame_);
  if (raster.texture == nullptr) {
    OwnedRaster made = Render(key, p.angleDegrees, boxWidth, boxHeight);
    // A failure is not stored, so the next call tries again.
    if (!made.texture) {
      return std::nullopt;
    }
    raster = baked_.Insert(key, std::move(made), frame_);
  }
  // The baked box, centred where the draw is centred.
  Placement box;
  box.dst = {p.dst.x + p.dst.w / 2 - static_cast<float>(boxWidth) / pixelScale.x / 2,
             p.dst.y + p.dst.h / 2 - static_cast<float>(boxHeight) / pixelScale.y / 2,
             static_cast<float>(boxWidth) / pixelScale.x,
             static_cast<float>(boxHeight) / pixelScale.y};
  return Baked{raster, box.SnappedTo(boxWidth, boxHeight, pixelScale)};
}

OwnedRaster BakedDraws::Render(const Key& key, double angleDegrees, int boxWidth, int boxHeight) {
  TexturePtr target(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      boxWidth, boxHeight));
  if (!target) {
    return {};
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, target.get());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // Fully transparent, so the box's corners outside the turned picture stay see-through.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Copied without blending, the tinted pixels land as they are, alpha included.
  SDL_SetTextureBlendMode(key.base, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(key.base, key.tint.r, key.tint.g, key.tint.b);
  SDL_SetTextureAlphaMod(key.base, key.tint.a);
  // Centred in the box: 100 by 50 in 112 by 94 starts at 6, 22. The null centre below turns it
  // about its own middle.
  SDL_FRect dst{static_cast<float>(boxWidth - key.width) / 2,
                static_cast<float>(boxHeight - key.height) / 2, static_cast<float>(key.width),
                static_cast<float>(key.height)};
  SDL_RenderCopyExF(renderer_, key.base, nullptr, &dst, angleDegrees, nullptr, key.flip);
  // Read back into a raster of the usual kind, whose pixels can be blended straight onto the
  // canvas with any alpha.
  SurfacePtr pixels(
      SDL_CreateRGBSurfaceWithFormat(0, boxWidth, boxHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  // Reads the current target, so it must run before the previous one is set again.
  const bool read = pixels && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                   pixels->pixels, pixels->pitch) == 0;
  SDL_SetRenderTarget(renderer_, previous);
  if (read) {
    try {
      return RasterFromSurface(renderer_, std::move(pixels));
    } catch (const SdlError&) {
      // the target texture itself still draws
    }
  }
  SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_BLEND);
  return {std::move(target), false};
}

void BakedDraws::EndFrame() {
  // The number goes up only after the sweep; the other way round, no entry would match and all
  // would go.
  baked_.EraseIf([this](const Key&, std::uint64_t lastDrawn) { return lastDrawn != frame_; });
  ++frame_;
}

}  // namespace quindle
