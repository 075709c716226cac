#pragma once

#include <string>

namespace quindle {

// A generated stage of `rooms` rooms as YAML, each room a picture with three hot spots
// (pictures, sounds, numbers and references up, across and down), with BenchSpot scripts.
std::string StageYaml(int rooms);

}  // namespace quindle
