#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quindle {

// The longest block sequence of a YAML text, cut into runs of whole items that parse on their
// own, so that a large stage can be read on several threads (yaml-cpp reads about 8 MB/s).
// Only plain block text is cut: every line must close its own quotes and brackets, and there
// must be no block scalars, complex keys, tabs in indentation or document markers; otherwise
// there is no split and the text is read whole.
struct YamlSplit {
  struct Chunk {
    std::string_view text;
    int firstLine = 0;  // 0-based line of the text where the chunk starts
  };
  // The text with the sequence's items replaced by one placeholder item line. Its lines up to
  // the placeholder's keep their numbers; those after it stand `linesAfter` lines further down
  // in the text.
  std::string skeleton;
  int placeholderLine = 0;  // 1-based
  int linesAfter = 0;
  std::vector<Chunk> chunks;

  static constexpr std::string_view kPlaceholder = "quindle-split-items";
};

// Nothing when the text has no sequence of at least `minItems` items that can be cut safely.
std::optional<YamlSplit> SplitLongSequence(std::string_view text, std::size_t minItems,
                                           std::size_t parts);

}  // namespace quindle
