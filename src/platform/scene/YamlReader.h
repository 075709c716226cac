#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Problem.h"
#include "platform/scene/SceneValue.h"

namespace quindle {

// Reads the one YAML document of a scene file into a value tree. Syntax errors, duplicate keys,
// keys that are not names, aliases and extra documents are added to `problems`; nothing comes
// back when the text could not be read at all. Plain `~`, `null` and empty values read as
// nothing; every other scalar is kept as text. A long sequence of items may be read on several
// threads (`parallel`; not in the web build) when the text is long enough to pay, with the same
// result as reading it whole.
std::optional<SceneValue> ReadYaml(std::string_view text, const std::string& file,
                                   std::vector<Problem>& problems, bool parallel = true);

}  // namespace quindle
