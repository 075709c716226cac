#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Script.h"
#include "platform/scene/SceneType.h"

namespace quindle {

class TextLabel;

// Reveals the text of its node's label character by character on game time: after `delay`
// seconds, `charactersPerSecond` characters (UTF-8 code points) a second, until all are drawn.
// Nothing happens until Play; a non-positive speed reveals everything at once after the delay.
class TextAnimation : public Script {
 public:
  float charactersPerSecond = 20;
  float delay = 0;

  // Starts the reveal from the beginning, also while one is running. Throws std::logic_error
  // when the node has no text label.
  void Play();
  bool IsPlaying() const { return playing_; }

  // How many code points a UTF-8 text has.
  static int CountCharacters(std::string_view text);

  static void Reflect(SceneType<TextAnimation>& t) {
    t.Field("charactersPerSecond", &TextAnimation::charactersPerSecond);
    t.Field("delay", &TextAnimation::delay);
  }

 protected:
  void OnEveryFrame() override;

 private:
  TextLabel& Label() const;
  // The characters due `elapsedMicros` after the start, or -1 when all are.
  int DueCharacters(std::int64_t elapsedMicros, int total) const;

  bool playing_ = false;
  std::int64_t startMicros_ = 0;
};

}  // namespace quindle
