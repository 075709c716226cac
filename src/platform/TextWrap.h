#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace quindle {

// The width a piece of UTF-8 text takes when set, in the unit the line width is given in.
using TextWidthFn = std::function<float(std::string_view)>;

// The language whose rules set a text: "ja" for text with kana or kanji in it, else "en".
std::string_view WritingLanguage(std::string_view text);

// Breaks UTF-8 text into lines no wider than `width`, at every line break and where the line
// breaking rules of `language` (ICU's) allow. A Japanese line never starts with a closing
// bracket, "、", "。" or a small kana, and breaks at phrase boundaries where one fits; a word
// is split only when it alone is wider than a line, then between characters. A width of 0 or
// less breaks only at line breaks. The lines are views into `text`, without their trailing
// spaces. Throws std::runtime_error when ICU cannot make its break iterators.
std::vector<std::string_view> WrapText(std::string_view text, float width,
                                       const TextWidthFn& widthOf, std::string_view language);

}  // namespace quindle
