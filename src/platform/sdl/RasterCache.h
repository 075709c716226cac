#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "platform/sdl/Raster.h"

namespace quindle {

// Rasters made for one renderer, kept by key together with the last frame that drew them, so
// that what is no longer drawn can be let go.
template <class Key, class Hash = std::hash<Key>>
class RasterCache {
 public:
  // The raster for the key, marked as drawn in `frame`; an empty raster when there is none.
  Raster Find(const Key& key, std::uint64_t frame) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
      return {};
    }
    it->second.lastDrawn = frame;
    return it->second.raster.Get();
  }

  bool Contains(const Key& key) const { return entries_.contains(key); }

  Raster Insert(const Key& key, OwnedRaster raster, std::uint64_t frame) {
    Entry& entry = entries_[key];
    entry = {std::move(raster), frame};
    return entry.raster.Get();
  }

  // Frees every raster for which `stale(key, lastDrawnFrame)` answers true.
  template <class Stale>
  void EraseIf(Stale stale) {
    std::erase_if(entries_, [&](const auto& kv) { return stale(kv.first, kv.second.lastDrawn); });
  }

 private:
  struct Entry {
    OwnedRaster raster;
    std::uint64_t lastDrawn = 0;
  };
  std::unordered_map<Key, Entry, Hash> entries_;
};

}  // namespace quindle
