/*
 * Turns a picture and a pixel size into a texture for one renderer. Get first looks among the
 * rasters it has, then takes what the worker made ahead, and last reads and decodes the file
 * itself. Sources and rasters are stamped with the current frame number as they are drawn, and
 * EndFrame, called once after a frame's draws, uses these stamps to let go of what is idle.
 */
#include "platform/sdl/PictureCache.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/scene/ContentPaths.h"
#include "platform/sdl/HashCombine.h"
#include "platform/sdl/SdlError.h"

namespace quindle {

namespace {

constexpr int kMaxSide = 4096;
constexpr int kCheckerCell = 16;
// At most this many bytes of pictures rasterised ahead wait to be drawn (about eight
// full-screen ones).
constexpr std::size_t kAheadBudgetBytes = 32u << 20;

// Get and PrepareAhead both clamp through here, so the sizes they hand the worker agree; 0 becomes
// 1 and 5000 becomes 4096.
int ClampSide(int side) {
  return std::clamp(side, 1, kMaxSide);
}

// The stand-in for a picture that cannot be drawn: impossible to mistake for content.
SurfacePtr Checkerboard(int width, int height) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    ThrowSdlError("cannot make the placeholder picture");
  }
  const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
  const Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
  for (int y = 0; y < height; y += kCheckerCell) {
    for (int x = 0; x < width; x += kCheckerCell) {
      // Cells reaching over the right or bottom edge are clipped by SDL_FillRect.
      SDL_Rect cell{x, y, kCheckerCell, kCheckerCell};
      bool even = (x / kCheckerCell + y / kCheckerCell) % 2 == 0;
      SDL_FillRect(surface.get(), &cell, even ? magenta : black);
    }
  }
  return surface;
}

}  // namespace

std::size_t PictureCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<PictureHandle>()(k.picture);
  HashCombine(h, k.width);
  HashCombine(h, k.height);
  return h;
}

PictureCache::Key PictureCache::KeyFor(const Source& source, PictureHandle picture, int pixelWidth,
                                       int pixelHeight) const {
  // A bitmap has one raster for all sizes, kept under 0 x 0; an SVG or a placeholder has one for
  // each. The failed test must come first, because a failed source has no file to ask.
  bool perSize = source.failed || source.file->IsVector();
  return {picture, perSize ? ClampSide(pixelWidth) : 0, perSize ? ClampSide(pixelHeight) : 0};
}

Raster PictureCache::Get(PictureHandle picture, int pixelWidth, int pixelHeight) {
  if (auto known = sources_.find(picture); known != sources_.end()) {
    // Stamped even when this size is not there yet, which lets EndFrame free the picture's other
    // sizes.
    known->second.lastDrawn = frame_;
    Key key = KeyFor(known->second, picture, pixelWidth, pixelHeight);
    if (Raster raster = rasters_.Find(key, frame_); raster.texture != nullptr) {
      return raster;
    }
  }
  std::optional<PicturesAhead::Ready> ahead =
      TakeAhead(picture, ClampSide(pixelWidth), ClampSide(pixelHeight));
  Source& source = ahead ? Adopt(picture, std::move(ahead->source)) : SourceOf(picture);
  source.lastDrawn = frame_;
  Key key = KeyFor(source, picture, pixelWidth, pixelHeight);
  SurfacePtr pixels =
      ahead ? std::move(ahead->pixels) : Pixels(source, picture, key.width, key.height);
  // Decoding may have failed just now, after the key was made. A bitmap's 0 x 0 key must then
  // become the size asked for, as KeyFor gives for a failed source, or the next Get would miss the
  // raster.
  if (source.failed) {
    key = {picture, ClampSide(pixelWidth), ClampSide(pixelHeight)};
  }
  return rasters_.Insert(key, RasterFromSurface(renderer_, std::move(pixels)), frame_);
}

std::optional<PicturesAhead::Ready> PictureCache::TakeAhead(PictureHandle picture, int width,
                                                            int height) {
  if (!ahead_) {
    return std::nullopt;
  }
  return ahead_->Take(picture, width, height);
}

PictureCache::Source& PictureCache::Adopt(PictureHandle picture, PictureSource file) {
  Source& source = sources_[picture];
  // A file already held is kept and a failed picture stays failed; the worker's copy is then
  // dropped.
  if (!source.file && !source.failed) {
    source.file = std::move(file);
  }
  return source;
}

void PictureCache::AwaitAhead(std::chrono::milliseconds timeout) {
  if (ahead_) {
    ahead_->WaitIdle(timeout);
  }
}

void PictureCache::PrepareAhead(const std::vector<Size>& pictures) {
  std::vector<PicturesAhead::Job> jobs;
  for (const Size& size : pictures) {
    const int width = ClampSide(size.width);
    const int height = ClampSide(size.height);
    if (auto known = sources_.find(size.picture); known != sources_.end()) {
      if (known->second.failed ||
          rasters_.Contains(KeyFor(known->second, size.picture, width, height))) {
        continue;
      }
    }
    // A name outside the folder is passed over here without a word; SourceOf reports it if the
    // picture is drawn.
    if (auto file = ContentPaths::Inside(folder_, size.picture->Name())) {
      jobs.push_back({size.picture, std::move(*file), folder_, width, height});
    }
  }
  // Once the worker exists, an empty list is passed on too, since it replaces the earlier wishes.
  if (!ahead_) {
    if (jobs.empty()) {
      return;
    }
    ahead_ = std::make_unique<PicturesAhead>(kAheadBudgetBytes);
  }
  ahead_->Want(std::move(jobs));
}

PictureCache::Source& PictureCache::SourceOf(PictureHandle picture) {
  auto [it, added] = sources_.try_emplace(picture);
  Source& source = it->second;
  if (!added || source.failed || source.file) {
    return source;
  }
  std::optional<std::filesystem::path> file = ContentPaths::Inside(folder_, picture->Name());
  if (!file) {
    Fail(source, picture, "the name leaves the picture folder " + folder_.string());
    return source;
  }
  try {
    source.file = PictureSource::Read(*file, folder_);
  } catch (const std::runtime_error& e) {
    Fail(source, picture, e.what());
  }
  return source;
}

SurfacePtr PictureCache::Pixels(Source& source, PictureHandle picture, int width, int height) {
  if (!source.failed) {
    try {
      return source.file->Decode(width, height);
    } catch (const std::runtime_error& e) {
      Fail(source, picture, e.what());
    }
  }
  return Checkerboard(ClampSide(width), ClampSide(height));
}

void PictureCache::Fail(Source& source, PictureHandle picture, const std::string& reason) {
  source.failed = true;
  source.file.reset();
  log_.Warning("picture '" + picture->Name() + "' cannot be drawn (" + reason +
               "); drawing a placeholder");
}

bool PictureCache::Stale(const Key& key, std::uint64_t lastDrawn) const {
  if (lastDrawn == frame_) {
    return false;
  }
  auto it = sources_.find(key.picture);
  // This raster was not drawn in this frame, so if its picture was, it was at another size.
  // Otherwise it waits: with 60 idle frames, at frame 100 one last drawn in 41 stays and one from
  // 40 goes.
  bool drawnAtAnotherSize = it != sources_.end() && it->second.lastDrawn == frame_;
  return drawnAtAnotherSize || frame_ - lastDrawn >= idleFrames_;
}

void PictureCache::EndFrame() {
  // Rasters go first, because Stale looks their pictures up in sources_; the count moves on last,
  // because both passes compare with the frame just drawn.
  rasters_.EraseIf(
      [this](const Key& key, std::uint64_t lastDrawn) { return Stale(key, lastDrawn); });
  // Failed pictures stay listed, so that each is logged only once.
  std::erase_if(sources_, [this](const auto& kv) {
    return !kv.second.failed && frame_ - kv.second.lastDrawn >= idleFrames_;
  });
  ++frame_;
}

}  // namespace quindle
