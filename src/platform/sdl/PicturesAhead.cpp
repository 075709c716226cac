/*
 * Decodes pictures on one worker thread so that the drawing thread can collect finished surfaces.
 * Want replaces the wanted list and the queue, Run makes the queue's jobs in order and files the
 * results in done_, and Take moves a result out. One mutex guards all of that state, and one
 * condition variable announces each change to it.
 */
#include "platform/sdl/PicturesAhead.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace quindle {

namespace {

std::size_t BytesOf(const SDL_Surface& surface) {
  return static_cast<std::size_t>(surface.pitch) * static_cast<std::size_t>(surface.h);
}

}  // namespace

PicturesAhead::HeldFormats::HeldFormats() {
  for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_BGRA32,
                        SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_RGB888}) {
    // A format SDL cannot allocate is left out, so the destructor frees only real ones.
    if (SDL_PixelFormat* held = SDL_AllocFormat(format)) {
      formats.push_back(held);
    }
  }
}

PicturesAhead::HeldFormats::~HeldFormats() {
  for (SDL_PixelFormat* held : formats) {
    SDL_FreeFormat(held);
  }
}

PicturesAhead::PicturesAhead(std::size_t budgetBytes)
    : budget_(budgetBytes), worker_([this] { Run(); }) {}

PicturesAhead::~PicturesAhead() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the worker cannot miss it between testing its condition and going to
    // sleep.
    stopping_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

void PicturesAhead::Want(std::vector<Job> jobs) {
  {
    std::lock_guard lock(mutex_);
    ++wants_;
    wanted_.clear();
    queue_.clear();
    for (Job& job : jobs) {
      Key key{job.picture, job.width, job.height};
      if (std::find(wanted_.begin(), wanted_.end(), key) != wanted_.end()) {
        continue;
      }
      wanted_.push_back(key);
      // A finished surface or the one in the making serves the new list too, so neither is queued
      // again.
      if (!done_.contains(key) && making_ != key) {
        queue_.push_back(std::move(job));
      }
    }
    for (auto& [key, done] : done_) {
      const bool wanted = std::find(wanted_.begin(), wanted_.end(), key) != wanted_.end();
      // Stamped only on the change to unwanted: a surface dropped by the third Want keeps 3 and
      // goes before one dropped by the fifth.
      if (done.wanted && !wanted) {
        done.unwantedSince = wants_;
      }
      done.wanted = wanted;
    }
  }
  changed_.notify_all();
}

std::optional<PicturesAhead::Ready> PicturesAhead::Take(PictureHandle picture, int width,
                                                        int height) {
  const Key key{picture, width, height};
  std::unique_lock lock(mutex_);
  // Waits only for this very key; one still queued gives an empty answer at once.
  changed_.wait(lock, [&] { return making_ != key; });
  auto it = done_.find(key);
  if (it == done_.end()) {
    return std::nullopt;
  }
  std::optional<Ready> ready(std::move(it->second.ready));
  readyBytes_ -= it->second.bytes;
  done_.erase(it);
  lock.unlock();
  // The bytes given back may let the worker's next job fit.
  changed_.notify_all();
  return ready;
}

bool PicturesAhead::WaitIdle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // A queue whose first job does not fit counts as idle, since the worker sleeps until a Want or
  // Take changes that. Testing this may itself drop unwanted surfaces.
  return changed_.wait_for(
      lock, timeout, [&] { return !making_ && (queue_.empty() || stopping_ || !NextFits()); });
}

std::size_t PicturesAhead::ReadyBytes() const {
  std::lock_guard lock(mutex_);
  return readyBytes_;
}

bool PicturesAhead::NextFits() {
  // A surface is about its drawn size in 32-bit pixels.
  const Job& next = queue_.front();
  return MakeRoom(static_cast<std::size_t>(next.width) * static_cast<std::size_t>(next.height) * 4);
}

bool PicturesAhead::MakeRoom(std::size_t bytes) {
  // With a budget of 10 MB, 8 MB ready and 4 MB asked for, surfaces go until at most 6 MB remain.
  // With nothing ready, any size passes.
  while (readyBytes_ > 0 && readyBytes_ + bytes > budget_) {
    auto oldest = done_.end();
    for (auto it = done_.begin(); it != done_.end(); ++it) {
      if (!it->second.wanted &&
          (oldest == done_.end() || it->second.unwantedSince < oldest->second.unwantedSince)) {
        oldest = it;
      }
    }
    if (oldest == done_.end()) {
      return false;
    }
    readyBytes_ -= oldest->second.bytes;
    done_.erase(oldest);
  }
  return true;
}

void PicturesAhead::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // One larger than the whole budget is still made when nothing else is waiting.
    changed_.wait(lock, [&] { return stopping_ || (!queue_.empty() && NextFits()); });
    if (stopping_) {
      return;
    }
    Job job = std::move(queue_.front());
    queue_.erase(queue_.begin());
    const Key key{job.picture, job.width, job.height};
    // Set before the lock is released, so Take waits for this picture and Want does not queue it
    // twice.
    making_ = key;
    lock.unlock();
    std::optional<Ready> ready = Make(job);
    lock.lock();
    making_.reset();
    // Kept only while still wanted: the list may have changed while it was being made.
    if (ready && std::find(wanted_.begin(), wanted_.end(), key) != wanted_.end()) {
      // Measured before the move below empties `ready`; the real size is counted, not NextFits'
      // estimate, and the same number is subtracted later.
      const std::size_t bytes = BytesOf(*ready->pixels);
      readyBytes_ += bytes;
      done_.insert_or_assign(key, Done{std::move(*ready), bytes});
    }
    changed_.notify_all();
  }
}

std::optional<PicturesAhead::Ready> PicturesAhead::Make(const Job& job) {
  // A picture that cannot be read or decoded is left to the drawing thread, which reports it.
  try {
    PictureSource source = PictureSource::Read(job.file, job.folder);
    SurfacePtr pixels = source.Decode(job.width, job.height);
    return Ready{std::move(source), std::move(pixels)};
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

}  // namespace quindle
