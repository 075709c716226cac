#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quindle {

// The tail of a "not known" message that helps the author: "; did you mean 'useParam'?" when one
// candidate is a likely typo of `name`, else "; expected one of: A, B, C" when there are few
// candidates, else "".
std::string SuggestionHint(std::string_view name, const std::vector<std::string>& candidates);

}  // namespace quindle
