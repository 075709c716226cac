#pragma once

#include <string>
#include <string_view>

namespace quindle {

// Plays named sounds (content/sounds/<name>.wav in the window).
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void Play(std::string_view name) = 0;
  // Stops every playing instance of the sound.
  virtual void StopAll(std::string_view name) = 0;
  virtual void SetMuted(bool muted) = 0;
  virtual bool Muted() const = 0;

  // The game's way of playing a sound: stop every playing instance of it, then play it once at
  // full volume.
  void PlayOnce(std::string_view name) {
    StopAll(name);
    Play(name);
  }
};

}  // namespace quindle
