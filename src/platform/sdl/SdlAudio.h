#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Audio.h"

namespace quindle {

class DebugLog;
class SdlSubsystem;

// The window's audio: plays <content>/sounds/<name>.wav with SDL2_mixer. Each sound file is
// loaded once; the channel each play lands on is remembered, so that StopAll stops exactly the
// instances of that sound. Muting silences everything, sounds started while muted included.
// A sound that cannot be loaded is logged once and skipped. Without a sound device it plays
// nothing and says so in one log line.
//
// The device is opened on a thread of its own, off the path to the first frame: finding it, or
// finding none (where SDL then waits to join its device watcher), takes a tenth of a second or
// more. Until it is open nothing plays, so stopping and muting need no wait; a sound asked for
// meanwhile waits for it.
class SdlAudio final : public Audio {
 public:
  // With `openNow` false the device is opened only from StartOpening (or the first sound asked
  // for): the window starts it once its first frame is shown.
  SdlAudio(const std::filesystem::path& contentDir, DebugLog& log, bool openNow = true);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void Play(std::string_view name) override;
  void StopAll(std::string_view name) override;
  void SetMuted(bool muted) override;
  bool Muted() const override { return muted_; }

  // False when there was no sound device and nothing is played; waits for the device.
  bool HasDevice();
  // How many instances of the sound are playing now.
  int PlayingCount(std::string_view name);
  // Starts opening the device on its thread, once.
  void StartOpening();
  // Takes the device over once it is open, without waiting (a frame step: the log line about a
  // missing device comes early).
  void Poll();

 private:
  class Mixer;
  // The mixer once the device is open; null without a sound device or while it is opening.
  Mixer* Open(bool wait);

  // What the opening thread hands over: the audio subsystem (kept up also without a device), the
  // mixer when a device opened, and otherwise why none did.
  struct Opened {
    std::unique_ptr<SdlSubsystem> audio;
    std::unique_ptr<Mixer> mixer;
    std::string noDevice;
  };

  DebugLog& log_;
  std::filesystem::path sounds_;
  bool started_ = false;
  std::future<Opened> opening_;  // invalid until started and once taken over
  std::unique_ptr<SdlSubsystem> audio_;
  std::unique_ptr<Mixer> mixer_;  // closed before the subsystem stops
  bool muted_ = false;
};

}  // namespace quindle
