#pragma once

#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/TextLabel.h"
#include "puzzles/ValueDial.h"

namespace quindle {

// A dial whose values are letters (or any texts), shown on a text label.
class LetterLogicButton : public ValueDial<LetterLogicButton> {
 public:
  Ref<TextLabel> letterText;
  std::vector<std::string> letters;

  static constexpr DialFields<LetterLogicButton, TextLabel, std::string> kFields{
      "letterText", &LetterLogicButton::letterText, "letters", &LetterLogicButton::letters};
  static void ShowOn(TextLabel& target, const std::string& value) { target.SetText(value); }
};

}  // namespace quindle
