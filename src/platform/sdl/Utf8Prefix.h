#pragma once

#include <string_view>

namespace quindle {

// The first `codePoints` characters of UTF-8 text (all of it when the text is shorter or the
// count is negative). A character is a code point; its bytes are never split.
std::string_view Utf8Prefix(std::string_view text, int codePoints);

}  // namespace quindle
