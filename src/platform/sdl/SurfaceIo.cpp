#include "platform/sdl/SurfaceIo.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>
#include <system_error>
#include <vector>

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

// An SDL stream that collects what is written to it in memory.
struct MemorySink {
  std::vector<unsigned char> bytes;
  std::size_t position = 0;

  static MemorySink& Of(SDL_RWops* rw) {
    return *static_cast<MemorySink*>(rw->hidden.unknown.data1);
  }

  static size_t Write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    MemorySink& sink = Of(rw);
    const std::size_t length = size * count;
    if (sink.bytes.size() < sink.position + length) {
      sink.bytes.resize(sink.position + length);
    }
    std::memcpy(sink.bytes.data() + sink.position, data, length);
    sink.position += length;
    return count;
  }
  static Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemorySink& sink = Of(rw);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink.position)
                                                : static_cast<Sint64>(sink.bytes.size());
    if (base + offset < 0) {
      return SDL_SetError("seek before the start");
    }
    sink.position = static_cast<std::size_t>(base + offset);
    return base + offset;
  }
  static Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(Of(rw).bytes.size()); }
  static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
  static int Close(SDL_RWops*) { return 0; }
};

struct RwFree {
  void operator()(SDL_RWops* rw) const { SDL_FreeRW(rw); }
};

// The surface encoded as PNG.
std::vector<unsigned char> EncodePng(SDL_Surface* surface) {
  MemorySink sink;
  std::unique_ptr<SDL_RWops, RwFree> rw(SDL_AllocRW());
  if (!rw) {
    ThrowSdlError("cannot make a stream");
  }
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &sink;
  rw->write = MemorySink::Write;
  rw->seek = MemorySink::Seek;
  rw->size = MemorySink::Size;
  rw->read = MemorySink::Read;
  rw->close = MemorySink::Close;
  if (IMG_SavePNG_RW(surface, rw.get(), 0) != 0) {
    ThrowSdlError("cannot encode the PNG");
  }
  return std::move(sink.bytes);
}

// Writes the bytes as the whole file, every write and the close checked, so that a full disk
// (or /dev/full) is an error; a regular file left partly written is removed, so that no empty
// or truncated picture stands in for the screenshot.
void WriteWhole(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
  auto fail = [&](const std::string& step, int error, bool remove) {
    if (remove) {
      struct stat status;
      if (::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        ::unlink(file.c_str());
      }
    }
    throw SdlError("cannot write " + file.string() + ": " + step +
                   " failed: " + std::generic_category().message(error));
  };
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    fail("open", errno, false);
  }
  for (std::size_t done = 0; done < bytes.size();) {
    const auto count = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (count > 0) {
      done += static_cast<std::size_t>(count);
    } else if (count < 0 && errno == EINTR) {
      continue;
    } else {
      const int error = count == 0 ? EIO : errno;
      ::close(fd);
      fail("write", error, true);
    }
  }
  if (::close(fd) != 0 && errno != EINTR) {
    fail("close", errno, true);
  }
}

void SaveAsIs(SDL_Surface* surface, const std::filesystem::path& file) {
  WriteWhole(file, EncodePng(surface));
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
