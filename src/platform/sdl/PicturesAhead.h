#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/Picture.h"
#include "platform/sdl/PictureSource.h"
#include "platform/sdl/SdlPointers.h"

namespace quindle {

// Rasterises pictures on a worker thread before they are first drawn, into plain surfaces (no
// renderer is touched off the main thread). What is wanted is replaced as a whole; the finished
// surfaces wait to be taken, no more than a budget of bytes of them: when room is needed, the
// oldest no longer wanted are dropped first, and work on wanted pictures waits.
class PicturesAhead {
 public:
  struct Job {
    PictureHandle picture = nullptr;
    std::filesystem::path file;
    std::filesystem::path folder;  // the picture folder, which the file must lie inside
    int width = 0;                 // the pixel size it will be drawn at
    int height = 0;
  };
  struct Ready {
    PictureSource source;
    SurfacePtr pixels;  // PictureSource::Decode's at the job's size
  };

  explicit PicturesAhead(std::size_t budgetBytes);
  // Stops the worker; what is queued is dropped.
  ~PicturesAhead();
  PicturesAhead(const PicturesAhead&) = delete;
  PicturesAhead& operator=(const PicturesAhead&) = delete;

  // Replaces the pictures wanted. Queued work no longer wanted is dropped, and a surface made
  // for it is kept only while the budget has room.
  void Want(std::vector<Job> jobs);

  // The finished surface for the picture at this size, handed over; waits for it when the
  // worker is making it. Empty when it was not asked for, failed or was dropped.
  std::optional<Ready> Take(PictureHandle picture, int width, int height);

  // Waits until nothing is queued or being made, at most `timeout`; answers whether it is so.
  bool WaitIdle(std::chrono::milliseconds timeout);
  // The bytes of finished surfaces not yet taken.
  std::size_t ReadyBytes() const;

 private:
  using Key = std::tuple<PictureHandle, int, int>;
  struct Done {
    Ready ready;
    std::size_t bytes = 0;
    bool wanted = true;
    std::uint64_t unwantedSince = 0;  // orders the unwanted, oldest first
  };

  void Run();
  // Whether the first queued job's surface fits, once room is made for it (lock held).
  bool NextFits();
  // Drops the oldest unwanted surfaces until `bytes` more fit; answers whether they do.
  bool MakeRoom(std::size_t bytes);
  static std::optional<Ready> Make(const Job& job);

  // SDL shares one pixel format object among all surfaces of that format, made by the first
  // and guarded by a lock of SDL's own. Those the pictures' surfaces use are made here, on the
  // main thread, before the worker starts, and held while it runs: what both threads read is
  // then plainly made before either, which ThreadSanitizer can see too.
  struct HeldFormats {
    HeldFormats();
    ~HeldFormats();
    HeldFormats(const HeldFormats&) = delete;
    HeldFormats& operator=(const HeldFormats&) = delete;
    std::vector<SDL_PixelFormat*> formats;
  };

  const HeldFormats formats_;
  const std::size_t budget_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Job> queue_;  // in the order wanted
  std::vector<Key> wanted_;
  std::map<Key, Done> done_;
  std::optional<Key> making_;
  std::size_t readyBytes_ = 0;
  std::uint64_t wants_ = 0;
  bool stopping_ = false;
  std::thread worker_;  // last: starts once everything it uses is made
};

}  // namespace quindle
