#pragma once

#include <cstdint>

namespace quindle {

// An item id: `ItemNNN` is NNN - 1, `None` means no item (an empty slot). `MAX` is the
// length of the item-state list, which has room beyond the named ids. Stored as a 32-bit
// integer in the progress record.
enum class ItemTypes : std::int32_t {
  None = -1,
  START = 0,
  Item001 = 0,
  Item002 = 1,
  Item003 = 2,
  Item004 = 3,
  Item005 = 4,
  Item006 = 5,
  Item007 = 6,
  Item008 = 7,
  Item009 = 8,
  Item010 = 9,
  Item011 = 10,
  Item012 = 11,
  Item013 = 12,
  Item014 = 13,
  Item015 = 14,
  Item016 = 15,
  Item017 = 16,
  Item018 = 17,
  Item019 = 18,
  Item020 = 19,
  Item021 = 20,
  Item022 = 21,
  Item023 = 22,
  Item024 = 23,
  Item025 = 24,
  Item026 = 25,
  Item027 = 26,
  Item028 = 27,
  Item029 = 28,
  Item030 = 29,
  Item031 = 30,
  Item032 = 31,
  Item033 = 32,
  Item034 = 33,
  Item035 = 34,
  Item036 = 35,
  Item037 = 36,
  Item038 = 37,
  Item039 = 38,
  Item040 = 39,
  Item041 = 40,
  Item042 = 41,
  Item043 = 42,
  Item044 = 43,
  Item045 = 44,
  Item046 = 45,
  Item047 = 46,
  Item048 = 47,
  Item049 = 48,
  Item050 = 49,
  MAX = 100,
};

}  // namespace quindle
