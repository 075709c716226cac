#pragma once

#include <cstdint>
#include <mutex>

namespace quindle {

// Holds SDL subsystems (SDL_INIT_VIDEO, SDL_INIT_AUDIO, ...) initialised for its lifetime. SDL
// counts these, so several holders of one subsystem may live side by side. Starting and stopping
// them is not thread-safe in SDL (its counts, hints and environment reads), so holders on
// different threads (the window's video, the sound device opened on its own thread) start and
// stop them one at a time.
class SdlSubsystem {
 public:
  // Held across other work that SDL does not guard against other threads (its hints are
  // written while a window or renderer is made and read while a device opens), and while the
  // environment it reads is changed. A holder may start subsystems itself.
  static std::unique_lock<std::recursive_mutex> LockStarts();

  // Throws SdlError when SDL cannot start them.
  explicit SdlSubsystem(std::uint32_t flags);
  ~SdlSubsystem();
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

 private:
  std::uint32_t flags_;
};

}  // namespace quindle
