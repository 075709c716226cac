#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/DispatchGuard.h"
#include "platform/FadeGroup.h"
#include "platform/ImageView.h"
#include "platform/Node.h"
#include "platform/ShowingNext.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/scene/ContentPaths.h"
#include "platform/sdl/OverlayPainter.h"
#include "platform/sdl/SdlError.h"
#include "platform/sdl/SurfaceBlend.h"

namespace quindle {

namespace {

Uint8 Byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// How many frames of a window a picture and a text not drawn are kept (about three and two
// seconds).
constexpr std::uint64_t kWindowPictureFrames = 180;
constexpr std::uint64_t kWindowTextFrames = 120;

// How often, in frames, the pictures of what may be shown next are listed again.
constexpr int kAheadRefreshFrames = 30;

Rgba Bytes(const Color& c) {
  return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// One white pixel: tinted, stretched and turned, it draws the plain rectangles.
OwnedRaster WhitePixel(SDL_Renderer* renderer) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    ThrowSdlError("cannot make a surface");
  }
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
  return RasterFromSurface(renderer, std::move(surface));
}

bool HasArea(const Placement& p) {
  return p.dst.w > 0 && p.dst.h > 0 && p.MeetsCanvas();
}

// Where a text block of `block` local units sits across a rectangle `width` wide.
float BlockCentreX(TextAlignment alignment, float width, float block) {
  switch (alignment) {
    case TextAlignment::Left:
      return (block - width) / 2;
    case TextAlignment::Right:
      return (width - block) / 2;
    case TextAlignment::Center:
      break;
  }
  return 0;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const RenderSettings& settings, DebugLog& log,
                             RasterKeeping keeping)
    : renderer_(renderer),
      overlay_(settings.overlay),
      pictures_(renderer, ContentPaths(settings.contentDir).Pictures(), log,
                keeping == RasterKeeping::LastFrame ? 1 : kWindowPictureFrames),
      texts_(renderer, settings.fontFile,
             keeping == RasterKeeping::LastFrame ? 1 : kWindowTextFrames),
      white_(WhitePixel(renderer)) {
  if (IsSoftwareRenderer(renderer)) {
    baked_.emplace(renderer);
  }
}

void SceneRenderer::Draw(const World& world) {
  SDL_RenderGetScale(renderer_, &pixelScale_.x, &pixelScale_.y);
  clearPending_ = true;
  DrawNode(world.Root(), 1);
  DrawOverlay();
  BeforeDrawing();
  pictures_.EndFrame();
  texts_.EndFrame();
  if (baked_) {
    baked_->EndFrame();
  }
}

void SceneRenderer::Prepare(const World& world) {
  SDL_RenderGetScale(renderer_, &pixelScale_.x, &pixelScale_.y);
  preparing_ = true;
  DrawNode(world.Root(), 1);
  preparing_ = false;
}

void SceneRenderer::DrawNode(const Node& node, float alpha) {
  if (!node.ActiveInHierarchy()) {
    return;
  }
  if (const FadeGroup* fade = node.Get<FadeGroup>()) {
    alpha *= fade->Alpha();
  }
  if (alpha <= 0) {
    return;
  }
  const Transform& transform = node.GetTransform();
  if (const ImageView* image = node.Get<ImageView>(); image != nullptr && image->Enabled()) {
    DrawImage(*image, transform, alpha);
  }
  if (const TextLabel* label = node.Get<TextLabel>(); label != nullptr && !preparing_) {
    TextStyle style{label->FontSize(), label->GetColor(), label->Alignment(),
                    label->VisibleCharacters()};
    DrawText(transform.LocalToCanvas(), transform.Size(), label->Text(), style, alpha);
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    DrawNode(node.ChildAt(i), alpha);
  }
}

void SceneRenderer::DrawImage(const ImageView& image, const Transform& transform, float alpha) {
  Color tint = image.GetColor();
  tint.a *= alpha;
  PictureHandle picture = image.GetPicture();
  if (picture == nullptr) {
    if (!preparing_) {
      FillRect(transform.LocalToCanvas(), transform.Size(), tint);
    }
    return;
  }
  Placement p = Placement::Of(transform.LocalToCanvas(), {{0, 0}, transform.Size()});
  if (!HasArea(p) || tint.a <= 0) {
    return;
  }
  SDL_Point pixels = PixelSize(p);
  Raster raster = pictures_.Get(picture, pixels.x, pixels.y);
  if (!preparing_) {
    Blit(raster, p, tint);
  }
}

SDL_Point SceneRenderer::PixelSize(const Placement& p) const {
  return {static_cast<int>(std::lround(p.dst.w * pixelScale_.x)),
          static_cast<int>(std::lround(p.dst.h * pixelScale_.y))};
}

void SceneRenderer::PrepareAhead(const ShowingNext& next) {
  // Asked again now and then as well: what was drawn and has been let go since is wanted again.
  if (next.Version() == aheadVersion_ && ++framesSinceAhead_ < kAheadRefreshFrames) {
    return;
  }
  aheadVersion_ = next.Version();
  framesSinceAhead_ = 0;
  SDL_RenderGetScale(renderer_, &pixelScale_.x, &pixelScale_.y);
  AheadList list;
  for (const Node* node : next.Nodes()) {
    ListPictures(*node, list, {std::nullopt, false, true});
  }
  // What shows first comes first: the budget may not hold every later picture.
  list.shown.insert(list.shown.end(), list.later.begin(), list.later.end());
  pictures_.PrepareAhead(list.shown);
}

void SceneRenderer::ListPictures(const Node& node, AheadList& list, AheadPlace place) const {
  const ImageView* image = node.Get<ImageView>();
  if (image != nullptr && image->Enabled() && image->GetPicture() != nullptr) {
    const Transform& transform = node.GetTransform();
    Placement p = Placement::Of(transform.LocalToCanvas(), {{0, 0}, transform.Size()});
    place.pictureSize.reset();
    if (HasArea(p)) {
      place.pictureSize = PixelSize(p);
      (place.hidden ? list.later : list.shown)
          .push_back({image->GetPicture(), place.pictureSize->x, place.pictureSize->y});
    }
  }
  // The pictures a node's scripts may show go on the nearest picture at or above it (a
  // room's hot spots change the room's picture), at its size.
  if (place.pictureSize) {
    for (PictureHandle picture : node.NamedPictures()) {
      list.later.push_back({picture, place.pictureSize->x, place.pictureSize->y});
    }
  }
  // Below the node shown next: what would show with it, and its own hidden children (the
  // panels of a dialog, the states of a room) with what would show with them. Hidden nodes
  // further down are left out: the rooms of a whole screen are not one step away.
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.ChildAt(i);
    if (child.ActiveSelf() || place.listed) {
      ListPictures(child, list, {place.pictureSize, place.hidden || !child.ActiveSelf(), false});
    }
  }
}

void SceneRenderer::FillRect(const Affine2& localToCanvas, Vec2 size, const Color& color) {
  Placement p = Placement::Of(localToCanvas, {{0, 0}, size});
  if (!HasArea(p) || color.a <= 0) {
    return;
  }
  if (!p.Upright()) {
    Blit(white_.Get(), p, color);
    return;
  }
  Rgba c = Bytes(color);
  if (c.a != 255 && target_ != nullptr && pixelScale_ == Vec2{1, 1}) {
    const int x = static_cast<int>(std::lround(p.dst.x));
    const int y = static_cast<int>(std::lround(p.dst.y));
    const SDL_Rect rect{x, y, static_cast<int>(std::lround(p.dst.x + p.dst.w)) - x,
                        static_cast<int>(std::lround(p.dst.y + p.dst.h)) - y};
    BeforeDrawing();
    SDL_RenderFlush(renderer_);  // what was drawn before must be in the surface first
    BlendFill(*target_, rect, c);
    return;
  }
  BeforeDrawing(c.a == 255 ? &p.dst : nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &p.dst);
}

void SceneRenderer::DrawText(const Affine2& localToCanvas, Vec2 size, std::string_view text,
                             const TextStyle& style, float alpha) {
  // Text is set at the pixel size it shows at, so it stays sharp at every scale.
  float pixelsPerUnit = pixelScale_.x * UnitScale(localToCanvas);
  if (text.empty() || pixelsPerUnit <= 0 || style.color.a * alpha <= 0) {
    return;
  }
  int pixelSize = static_cast<int>(std::lround(style.fontSize * pixelsPerUnit));
  int wrapWidth = static_cast<int>(std::floor(size.x * pixelsPerUnit));
  Raster raster = texts_.Get(text, pixelSize, wrapWidth, style.alignment, style.visibleCharacters);
  if (raster.texture == nullptr) {
    return;
  }
  int w = 0;
  int h = 0;
  SDL_QueryTexture(raster.texture, nullptr, nullptr, &w, &h);
  Vec2 block{static_cast<float>(w) / pixelsPerUnit, static_cast<float>(h) / pixelsPerUnit};
  Vec2 centre{BlockCentreX(style.alignment, size.x, block.x), 0};
  Placement p = Placement::Of(localToCanvas, {centre, block});
  if (HasArea(p)) {
    Color tint = style.color;
    tint.a *= alpha;
    Blit(raster, p, tint);
  }
}

void SceneRenderer::Blit(Raster raster, const Placement& p, const Color& tint) {
  const Rgba t = Bytes(tint);
  const bool coloured = t.r != 255 || t.g != 255 || t.b != 255;
  // On the software renderer a turn, a mirror or a colour is baked, once for as long as the
  // same draw repeats; only the alpha is applied at each copy, so a picture fading in or out
  // is not baked again for every step of the fade.
  if ((coloured || !p.Upright()) && baked_) {
    if (auto baked = baked_->Bake(raster.texture, p, {t.r, t.g, t.b, 255}, pixelScale_)) {
      Copy(baked->raster, baked->dst, {255, 255, 255, t.a});
      return;
    }
  }
  if (!p.Upright()) {
    BeforeDrawing();
    SDL_SetTextureBlendMode(raster.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(raster.texture, t.r, t.g, t.b);
    SDL_SetTextureAlphaMod(raster.texture, t.a);
    SDL_RenderCopyExF(renderer_, raster.texture, nullptr, &p.dst, p.angleDegrees, nullptr, p.flip);
    return;
  }
  // Upright and at its own size, a texture is copied pixel for pixel, which SDL's software
  // renderer does many times faster than a stretch.
  int w = 0;
  int h = 0;
  SDL_QueryTexture(raster.texture, nullptr, nullptr, &w, &h);
  Copy(raster, p.SnappedTo(w, h, pixelScale_), t);
}

void SceneRenderer::Copy(Raster raster, const SDL_FRect& dst, Rgba tint) {
  // SDL copies an opaque raster row by row; anything it would blend is blended here, several
  // times faster than SDL's pixel by pixel loop.
  const bool blends = !raster.opaque || tint.a != 255;
  if (blends && tint.r == 255 && tint.g == 255 && tint.b == 255 &&
      BlendOntoTarget(raster, dst, tint.a)) {
    return;
  }
  BeforeDrawing(blends ? nullptr : &dst);
  SDL_SetTextureBlendMode(raster.texture, blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(raster.texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(raster.texture, tint.a);
  SDL_RenderCopyF(renderer_, raster.texture, nullptr, &dst);
}

bool SceneRenderer::BlendOntoTarget(Raster raster, const SDL_FRect& dst, std::uint8_t alpha) {
  if (target_ == nullptr || pixelScale_ != Vec2{1, 1}) {
    return false;
  }
  const LockedPixels pixels(raster.texture);
  if (pixels.Empty() || pixels.Width() != static_cast<int>(std::lround(dst.w)) ||
      pixels.Height() != static_cast<int>(std::lround(dst.h))) {
    return false;
  }
  BeforeDrawing();
  SDL_RenderFlush(renderer_);  // what was drawn before must be in the surface first
  BlendCopy(*target_, static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
            {pixels.Pixels(), pixels.Pitch(), pixels.Width(), pixels.Height()}, alpha);
  return true;
}

void SceneRenderer::BeforeDrawing(const SDL_FRect* opaque) {
  if (!clearPending_) {
    return;
  }
  clearPending_ = false;
  // SDL's software renderer copies to whole pixels, cutting the fractions off.
  const auto whole = [](float v) { return static_cast<int>(v); };
  if (opaque != nullptr && target_ != nullptr && pixelScale_ == Vec2{1, 1} &&
      whole(opaque->x) <= 0 && whole(opaque->y) <= 0 &&
      whole(opaque->x) + whole(opaque->w) >= target_->w &&
      whole(opaque->y) + whole(opaque->h) >= target_->h) {
    return;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SceneRenderer::DrawOverlay() {
  if (!overlay_) {
    return;
  }
  GuardDispatch(nullptr, "the window's overlay", [this] {
    OverlayPainter painter(*this);
    overlay_(painter);
  });
}

}  // namespace quindle
