#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace quindle {

enum class TextAlignment { Left, Center, Right };

// Draws text inside the node's rectangle, wrapped at its width.
class TextLabel final : public Component {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text) {
    if (text != text_) {
      text_ = std::move(text);
      MarkChanged();
    }
  }

  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { Assign(fontSize_, size); }

  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { Assign(color_, color); }

  TextAlignment Alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment) { Assign(alignment_, alignment); }

  // How many characters of the text are drawn; a text animation reveals them one by one.
  // Negative draws all.
  int VisibleCharacters() const { return visibleCharacters_; }
  void SetVisibleCharacters(int count) { Assign(visibleCharacters_, count); }

  bool CatchesTaps() const { return catchesTaps_; }
  void SetCatchesTaps(bool catches) { catchesTaps_ = catches; }

 private:
  std::string text_;
  float fontSize_ = 32;
  Color color_{0, 0, 0, 1};
  TextAlignment alignment_ = TextAlignment::Center;
  int visibleCharacters_ = -1;
  bool catchesTaps_ = false;
};

}  // namespace quindle
