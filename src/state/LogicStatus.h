#pragma once

#include <cstdint>

namespace quindle {

// The state of a puzzle flag. A flag's slot may hold any 32-bit value: the sort puzzle keeps the
// id of the item lying on a plate there, so a stored value is not always one of these.
enum class LogicStatus : std::int32_t {
  None = 0,   // not solved
  Clear = 1,  // solved
  OriginalStatus = 100,
};

}  // namespace quindle
