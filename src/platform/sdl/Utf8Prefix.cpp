/*
 * Cuts UTF-8 text by counting the bytes that start a character, so a cut falls just before such a
 * byte.
 */
#include "platform/sdl/Utf8Prefix.h"

namespace quindle {

namespace {
bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::string_view Utf8Prefix(std::string_view text, int codePoints) {
  if (codePoints < 0) {
    return text;
  }
  int seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // For "éa" and a count of 1, the cut comes at byte 2, where seen is 1.
    if (!IsContinuationByte(text[i]) && seen++ == codePoints) {
      return text.substr(0, i);
    }
  }
  return text;
}

}  // namespace quindle
