#pragma once

#include <cstddef>
#include <functional>

namespace quindle {

// Folds the hash of `value` into `seed`, for keys made of several parts.
template <class T>
void HashCombine(std::size_t& seed, const T& value) {
  seed ^= std::hash<T>()(value) + 0x9e3779b9 + (seed << 6) + (seed >> 2);
}

}  // namespace quindle
