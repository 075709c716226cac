/*
 * Turns the driver's values into single-line JSON and writes infinite or NaN numbers as null.
 */
#include "app/Json.h"

#include <cmath>
#include <cstdint>

namespace quindle {

std::string DumpLine(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Number(double value) {
  if (!std::isfinite(value)) {
    return nullptr;
  }
  // Below 1e15 the cast fits std::int64_t exactly: 2.0 becomes 2, while 2.5 and 1e15 stay doubles.
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    return static_cast<std::int64_t>(value);
  }
  return value;
}

}  // namespace quindle
