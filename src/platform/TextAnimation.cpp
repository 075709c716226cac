/*
 * Reveals a label's text by setting its visible character count from the game time elapsed, so a
 * slow frame catches up instead of delaying the rest. Play stores a start time that already
 * includes the delay, and OnEveryFrame works until the count due is -1, which the label takes as
 * all characters.
 */
#include "platform/TextAnimation.h"

#include <cmath>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"

namespace quindle {

int TextAnimation::CountCharacters(std::string_view text) {
  int count = 0;
  for (char c : text) {
    // Every byte but a continuation byte (10xxxxxx) starts a code point.
    count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  }
  return count;
}

TextLabel& TextAnimation::Label() const {
  TextLabel* label = GetNode().Get<TextLabel>();
  if (label == nullptr) {
    throw std::logic_error(Describe() + " has no text label to animate");
  }
  return *label;
}

void TextAnimation::Play() {
  TextLabel& label = Label();
  label.SetVisibleCharacters(0);
  startMicros_ = GetEngine().Time().nowMicros + std::llround(static_cast<double>(delay) * 1e6);
  playing_ = true;
}

int TextAnimation::DueCharacters(std::int64_t elapsedMicros, int total) const {
  // The start time lies in the future while the delay lasts.
  if (elapsedMicros < 0) {
    return 0;
  }
  if (charactersPerSecond <= 0) {
    return -1;
  }
  // At 20 a second, 260000 microseconds give 5.2, so 5 characters; with a total of 5 the result is
  // -1.
  const double due = std::floor(static_cast<double>(elapsedMicros) * charactersPerSecond / 1e6);
  return due >= total ? -1 : static_cast<int>(due);
}

void TextAnimation::OnEveryFrame() {
  if (!playing_) {
    return;
  }
  TextLabel& label = Label();
  const int total = CountCharacters(label.Text());
  const int due = DueCharacters(GetEngine().Time().nowMicros - startMicros_, total);
  label.SetVisibleCharacters(due);
  playing_ = due >= 0;
}

}  // namespace quindle
