#pragma once

#include <cstdint>

namespace quindle {

// A puzzle flag id: `LogicFlagNNN` is NNN - 1, `None` means no flag. `Max` is the length of
// the flag-state list and of the input-reset list, which have room beyond the named ids.
// Stored as a 32-bit integer in the progress record.
enum class LogicFlags : std::int32_t {
  None = -1,
  START = 0,
  LogicFlag001 = 0,
  LogicFlag002 = 1,
  LogicFlag003 = 2,
  LogicFlag004 = 3,
  LogicFlag005 = 4,
  LogicFlag006 = 5,
  LogicFlag007 = 6,
  LogicFlag008 = 7,
  LogicFlag009 = 8,
  LogicFlag010 = 9,
  LogicFlag011 = 10,
  LogicFlag012 = 11,
  LogicFlag013 = 12,
  LogicFlag014 = 13,
  LogicFlag015 = 14,
  LogicFlag016 = 15,
  LogicFlag017 = 16,
  LogicFlag018 = 17,
  LogicFlag019 = 18,
  LogicFlag020 = 19,
  LogicFlag021 = 20,
  LogicFlag022 = 21,
  LogicFlag023 = 22,
  LogicFlag024 = 23,
  LogicFlag025 = 24,
  LogicFlag026 = 25,
  LogicFlag027 = 26,
  LogicFlag028 = 27,
  LogicFlag029 = 28,
  LogicFlag030 = 29,
  LogicFlag031 = 30,
  LogicFlag032 = 31,
  LogicFlag033 = 32,
  LogicFlag034 = 33,
  LogicFlag035 = 34,
  LogicFlag036 = 35,
  LogicFlag037 = 36,
  LogicFlag038 = 37,
  LogicFlag039 = 38,
  LogicFlag040 = 39,
  LogicFlag041 = 40,
  LogicFlag042 = 41,
  LogicFlag043 = 42,
  LogicFlag044 = 43,
  LogicFlag045 = 44,
  LogicFlag046 = 45,
  LogicFlag047 = 46,
  LogicFlag048 = 47,
  LogicFlag049 = 48,
  LogicFlag050 = 49,
  Max = 200,
};

}  // namespace quindle
