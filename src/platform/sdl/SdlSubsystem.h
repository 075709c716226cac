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
  // Held while anything else SDL reads when a subsystem starts is changed (the environment).
  static std::unique_lock<std::mutex> LockStarts();

  // Throws SdlError when SDL cannot start them.
  explicit SdlSubsystem(std::uint32_t flags);
  ~SdlSubsystem();
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

 private:
  std::uint32_t flags_;
};

}  // namespace quindle
