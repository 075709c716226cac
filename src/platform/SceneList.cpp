/*
 * Looks up a scene by build index and turns an index outside the list into an exception naming it
 * and the count.
 */
#include "platform/SceneList.h"

#include <stdexcept>

namespace quindle {

const SceneEntry& SceneList::At(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) {
    throw std::out_of_range("no scene with build index " + std::to_string(index) + " (there are " +
                            std::to_string(entries_.size()) + ")");
  }
  return entries_[static_cast<std::size_t>(index)];
}

}  // namespace quindle
