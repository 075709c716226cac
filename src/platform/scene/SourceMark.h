#pragma once

namespace quindle {

// A place in a scene file, 1-based. Line 0 means the place is unknown (the whole file).
struct SourceMark {
  int line = 0;
  int column = 0;
  friend bool operator==(const SourceMark&, const SourceMark&) = default;
};

}  // namespace quindle
