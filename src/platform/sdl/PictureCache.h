#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/DebugLog.h"
#include "platform/Picture.h"
#include "platform/sdl/PictureSource.h"
#include "platform/sdl/PicturesAhead.h"
#include "platform/sdl/RasterCache.h"

namespace quindle {

// The pictures one renderer draws. A picture file is read once and kept while it is drawn; an
// SVG is rasterised at each pixel size it is drawn at, and a raster lives while that size is in
// use. A picture that cannot be drawn (missing, undecodable, or named outside the folder) shows
// a magenta and black checkerboard and is logged once.
class PictureCache {
 public:
  // Pictures are looked up by name in `folder` (the content's pictures folder). A picture not
  // drawn for `idleFrames` frames is let go.
  PictureCache(SDL_Renderer* renderer, std::filesystem::path folder, DebugLog& log,
               std::uint64_t idleFrames)
      : renderer_(renderer), folder_(std::move(folder)), log_(log), idleFrames_(idleFrames) {}

  // A raster that draws the picture at about this many pixels.
  Raster Get(PictureHandle picture, int pixelWidth, int pixelHeight);

  struct Size {
    PictureHandle picture = nullptr;
    int width = 0;
    int height = 0;
  };
  // The pictures that may be drawn soon, at these pixel sizes: those not ready to draw are
  // rasterised on a worker thread (started by the first call), and Get takes them from there.
  // Replaces what was asked before.
  void PrepareAhead(const std::vector<Size>& pictures);
  // Waits, at most `timeout`, until the worker has made everything asked of it.
  void AwaitAhead(std::chrono::milliseconds timeout);

  // Ends a frame: rasters not drawn in it are freed when their picture was drawn at another
  // size, everything else after some idle frames.
  void EndFrame();

 private:
  struct Key {
    PictureHandle picture = nullptr;
    int width = 0;
    int height = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Source {
    std::optional<PictureSource> file;
    bool failed = false;
    std::uint64_t lastDrawn = 0;
  };

  Key KeyFor(const Source& source, PictureHandle picture, int pixelWidth, int pixelHeight) const;
  // The surface the worker made ahead for the picture at this size, if it did.
  std::optional<PicturesAhead::Ready> TakeAhead(PictureHandle picture, int width, int height);
  // The picture's entry, given the file the worker read when it has none of its own.
  Source& Adopt(PictureHandle picture, PictureSource file);
  Source& SourceOf(PictureHandle picture);
  SurfacePtr Pixels(Source& source, PictureHandle picture, int width, int height);
  void Fail(Source& source, PictureHandle picture, const std::string& reason);
  bool Stale(const Key& key, std::uint64_t lastDrawn) const;

  SDL_Renderer* renderer_;
  std::filesystem::path folder_;
  DebugLog& log_;
  std::uint64_t idleFrames_;
  std::uint64_t frame_ = 1;
  std::unordered_map<PictureHandle, Source> sources_;
  RasterCache<Key, KeyHash> rasters_;
  std::unique_ptr<PicturesAhead> ahead_;
};

}  // namespace quindle
