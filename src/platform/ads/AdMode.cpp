/*
 * Translates ad modes to and from text through a single table, so that parsing and printing agree.
 */
#include "platform/ads/AdMode.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace quindle {

namespace {

// A new mode needs a row here and a larger array size; without the row, both functions throw for
// it.
constexpr std::array<std::pair<std::string_view, AdMode>, 3> kNames{{
    {"fill", AdMode::Fill},
    {"nofill", AdMode::NoFill},
    {"fail", AdMode::Fail},
}};

}  // namespace

AdMode ParseAdMode(std::string_view text) {
  for (const auto& [name, mode] : kNames) {
    // The match is exact, so "Fill" and an empty text are rejected.
    if (name == text) {
      return mode;
    }
  }
  throw std::invalid_argument("unknown ads mode '" + std::string(text) +
                              "' (expected fill, nofill or fail)");
}

std::string_view ToString(AdMode mode) {
  for (const auto& [name, candidate] : kNames) {
    if (candidate == mode) {
      return name;
    }
  }
  throw std::invalid_argument("AdMode out of range");
}

}  // namespace quindle
