#pragma once

namespace quindle {

// A place in a scene file, 1-based. Line 0 means the place is unknown (the whole file). `file`
// tells which of a scene's files the place is in: 0 the scene file itself, else a file it
// includes, numbered in the order they were read.
struct SourceMark {
  int line = 0;
  int column = 0;
  int file = 0;
  friend bool operator==(const SourceMark&, const SourceMark&) = default;
};

}  // namespace quindle
