#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace quindle {

// The driver's answers: objects keep their keys in the order they were set.
using Json = nlohmann::ordered_json;

// The value as one line of JSON. Any text that is not valid UTF-8 (a command's bytes echoed in
// an error) has its bad bytes replaced by U+FFFD, so the line is always valid JSON.
std::string DumpLine(const Json& value);

// A number as the answers write it: a whole number without a fraction ("time":2, not 2.0).
Json Number(double value);

}  // namespace quindle
