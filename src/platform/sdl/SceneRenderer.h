#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/DebugLog.h"
#include "platform/Math.h"
#include "platform/TextLabel.h"
#include "platform/sdl/BakedDraws.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/Placement.h"
#include "platform/sdl/RenderSettings.h"
#include "platform/sdl/SdlPointers.h"
#include "platform/sdl/TextCache.h"

namespace quindle {

class ImageView;
class Node;
class OverlayPainter;
class ShowingNext;
class Transform;
class World;

struct TextStyle {
  float fontSize = 32;
  Color color;
  TextAlignment alignment = TextAlignment::Center;
  int visibleCharacters = -1;  // how many code points are drawn; all when negative
};

// How long a picture or text that a frame did not draw is kept, ready to draw again.
enum class RasterKeeping {
  // A few seconds of a window's frames: a view left and soon seen again is not made again.
  AFewSeconds,
  // Only what the last frame drew: for drawings made on request (screenshots), whose frames
  // may be far apart, so that a run that takes many holds no more than one of them needs.
  LastFrame,
};

// Draws a world onto an SDL renderer whose drawing area is the 720 x 1280 canvas (a surface of
// that size, or a window with that logical size): every node active in hierarchy in tree order,
// its image view (picture or plain rectangle) and its text label, placed by its transform,
// tinted by its colour and faded by every fade group above it; then the overlay.
class SceneRenderer {
 public:
  // Throws SdlError when the font cannot be opened or the renderer cannot make textures.
  SceneRenderer(SDL_Renderer* renderer, const RenderSettings& settings, DebugLog& log,
                RasterKeeping keeping = RasterKeeping::AFewSeconds);

  // Clears the canvas to black and draws the world and the overlay. Presenting is the caller's.
  void Draw(const World& world);

  // Rasterises every picture the next Draw of the world needs, drawing nothing. A first frame
  // drawn after it never holds a picture's decoded pixels, its texture and a touched canvas at
  // once.
  void Prepare(const World& world);

  // Has the pictures of what may be shown next rasterised on a worker thread, at the sizes they
  // would be drawn at now, so that showing them later costs no decoding. Called before every
  // frame; lists them when the list has changed or every so many frames. For a window, never
  // for one-off drawings.
  void PrepareAhead(const ShowingNext& next);
  // Gives the worker at most `timeout` to finish (the time a person takes between taps).
  void AwaitPicturesAhead(std::chrono::milliseconds timeout) { pictures_.AwaitAhead(timeout); }

  // Drawing steps for shapes placed by a map from local units (origin at the centre of a
  // rectangle of `size`) to the canvas.
  void FillRect(const Affine2& localToCanvas, Vec2 size, const Color& color);

  // The surface a software renderer draws into, for the faster blends done straight on its
  // pixels (translucent rectangles, and every picture and text that blends). Without one,
  // everything goes through the renderer.
  void SetTargetSurface(SDL_Surface* surface) { target_ = surface; }
  void DrawText(const Affine2& localToCanvas, Vec2 size, std::string_view text,
                const TextStyle& style, float alpha);

 private:
  void DrawNode(const Node& node, float alpha);
  void DrawImage(const ImageView& image, const Transform& transform, float alpha);
  SDL_Point PixelSize(const Placement& placement) const;
  struct AheadList {
    std::vector<PictureCache::Size> shown;  // the pictures the nodes show now
    std::vector<PictureCache::Size> later;  // those of hidden nodes, and those scripts name
  };
  struct AheadPlace {
    std::optional<SDL_Point> pictureSize;  // of the nearest picture at or above
    bool hidden = false;                   // under a node that is not active itself
    bool listed = false;                   // the node said to be shown next
  };
  void ListPictures(const Node& node, AheadList& list, AheadPlace place) const;
  void Blit(Raster raster, const Placement& placement, const Color& tint);
  // Copies an upright raster pixel for pixel onto `dst`, tinted.
  void Copy(Raster raster, const SDL_FRect& dst, Rgba tint);
  // Blends the raster, faded, onto the target surface pixel for pixel at `dst`; answers false
  // (drawing nothing) when there is no target surface or the raster is not of that size.
  bool BlendOntoTarget(Raster raster, const SDL_FRect& dst, std::uint8_t alpha);
  // Clears the canvas to black before the frame's first drawing step, unless that step paints
  // all of the off-screen canvas opaque (`opaque`, the destination of an opaque fill or copy),
  // as a screen's background does: the clear would only be painted over.
  void BeforeDrawing(const SDL_FRect* opaque = nullptr);
  void DrawOverlay();

  SDL_Renderer* renderer_;
  std::function<void(OverlayPainter&)> overlay_;
  PictureCache pictures_;
  TextCache texts_;
  OwnedRaster white_;
  std::optional<BakedDraws> baked_;  // for software renderers only
  Vec2 pixelScale_{1, 1};            // output pixels per canvas unit
  SDL_Surface* target_ = nullptr;
  bool preparing_ = false;          // pictures are rasterised, nothing drawn
  bool clearPending_ = false;       // nothing drawn yet this frame, not even the clear
  std::uint64_t aheadVersion_ = 0;  // of the list of what may be shown next, last prepared
  int framesSinceAhead_ = 0;
};

}  // namespace quindle
