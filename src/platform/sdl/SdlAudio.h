#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/Audio.h"

namespace quindle {

class DebugLog;

// The window's audio: plays <content>/sounds/<name>.wav with SDL2_mixer. Each sound file is
// loaded once; the channel each play lands on is remembered, so that StopAll stops exactly the
// instances of that sound. Muting silences everything, sounds started while muted included.
// A sound that cannot be loaded is logged once and skipped. Without a sound device it plays
// nothing and says so in one log line.
class SdlAudio final : public Audio {
 public:
  SdlAudio(const std::filesystem::path& contentDir, DebugLog& log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void Play(std::string_view name) override;
  void StopAll(std::string_view name) override;
  void SetMuted(bool muted) override;
  bool Muted() const override { return muted_; }

  // False when there was no sound device and nothing is played.
  bool HasDevice() const;
  // How many instances of the sound are playing now.
  int PlayingCount(std::string_view name) const;

 private:
  class Mixer;
  std::unique_ptr<Mixer> mixer_;  // missing without a sound device
  bool muted_ = false;
};

}  // namespace quindle
