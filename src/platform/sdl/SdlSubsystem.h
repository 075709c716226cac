#pragma once

#include <cstdint>

namespace quindle {

// Holds SDL subsystems (SDL_INIT_VIDEO, SDL_INIT_AUDIO, ...) initialised for its lifetime. SDL
// counts these, so several holders of one subsystem may live side by side.
class SdlSubsystem {
 public:
  // Throws SdlError when SDL cannot start them.
  explicit SdlSubsystem(std::uint32_t flags);
  ~SdlSubsystem();
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

 private:
  std::uint32_t flags_;
};

}  // namespace quindle
