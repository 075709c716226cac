#pragma once

#include <cstdint>

namespace quindle {

// What has become of an item id. Stored as a 32-bit integer in the progress record.
enum class ItemStatus : std::int32_t {
  None = 0,       // never picked up
  Belonging = 1,  // in the item bar
  Used = 2,       // used up, no longer in the bar
};

}  // namespace quindle
