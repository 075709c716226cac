/*
 * Turns a window's geometry into its one-line text and back. Decoding first splits the text into
 * integers and then checks their count and ranges, so a malformed line gives nullopt, never a
 * partly filled geometry.
 */
#include "platform/sdl/WindowGeometry.h"

#include <charconv>
#include <vector>

namespace quindle {

namespace {

constexpr int kLargestSide = 65535;

// The space-separated integers of the text; nullopt when anything else stands in it.
std::optional<std::vector<int>> Integers(std::string_view text) {
  std::vector<int> out;
  while (!text.empty()) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars skips no leading space and takes no plus sign, and a number too large for int is
    // an error too, so each of these rejects the whole text.
    if (error != std::errc() || end == text.data()) {
      return std::nullopt;
    }
    out.push_back(value);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (!text.empty()) {
      // A separator must have something after it: "1 2 " fails here, while the second space of "1
      // 2" fails in from_chars on the next pass.
      if (text.front() != ' ' || text.size() == 1) {
        return std::nullopt;
      }
      text.remove_prefix(1);
    }
  }
  return out;
}

}  // namespace

std::string EncodeWindowGeometry(const WindowGeometry& g) {
  return std::to_string(g.x) + ' ' + std::to_string(g.y) + ' ' + std::to_string(g.width) + ' ' +
         std::to_string(g.height) + ' ' + (g.fullScreen ? '1' : '0');
}

std::optional<WindowGeometry> DecodeWindowGeometry(std::string_view text) {
  const auto values = Integers(text);
  // Empty text comes back from Integers as an empty list, not as nullopt, and is turned away by
  // the count.
  if (!values || values->size() != 5) {
    return std::nullopt;
  }
  const std::vector<int>& v = *values;
  const auto side = [](int n) { return n >= 1 && n <= kLargestSide; };
  // Only the sides and the flag are checked; x and y may be negative, as on a screen left of the
  // main one.
  if (!side(v[2]) || !side(v[3]) || (v[4] != 0 && v[4] != 1)) {
    return std::nullopt;
  }
  return WindowGeometry{v[0], v[1], v[2], v[3], v[4] == 1};
}

}  // namespace quindle
