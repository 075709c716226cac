#pragma once

#include <string_view>

namespace quindle {

// How the sample ads behave for a whole run: every load fills, every load finds no ad, or
// every load fills and every show fails.
enum class AdMode { Fill, NoFill, Fail };

// Accepts exactly "fill", "nofill" and "fail"; throws std::invalid_argument otherwise.
AdMode ParseAdMode(std::string_view text);

std::string_view ToString(AdMode mode);

}  // namespace quindle
