/*
 * Builds the ending of an unknown-name message from the names that would have been accepted.
 * SuggestionHint first asks Nearest for a close spelling, measured by edit distance, and otherwise
 * lists the candidates if there are few enough.
 */
#include "platform/scene/NameSuggestion.h"

#include <algorithm>
#include <cctype>

namespace quindle {

namespace {
constexpr std::size_t kListAtMost = 12;

char Fold(char c) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char may hold.
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Edit distance, ignoring case.
std::size_t Distance(std::string_view a, std::string_view b) {
  // One row of the distance table is enough: until it is overwritten, row[j] holds the value for
  // the previous letter of `a`, and `diagonal` saves the one before it.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) {
    row[j] = j;
  }
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t above = row[j];
      std::size_t change = diagonal + (Fold(a[i - 1]) == Fold(b[j - 1]) ? 0 : 1);
      row[j] = std::min({above + 1, row[j - 1] + 1, change});
      diagonal = above;
    }
  }
  return row[b.size()];
}

const std::string* Nearest(std::string_view name, const std::vector<std::string>& candidates) {
  const std::string* best = nullptr;
  // The limit grows with the name: up to 2 edits for names shorter than 9 letters, 4 for one of
  // 12. As the comparison is strict, the earliest candidate wins a tie.
  std::size_t bestDistance = std::max<std::size_t>(2, name.size() / 3) + 1;
  for (const std::string& c : candidates) {
    std::size_t d = Distance(name, c);
    if (d < bestDistance) {
      best = &c;
      bestDistance = d;
    }
  }
  return best;
}
}  // namespace

std::string SuggestionHint(std::string_view name, const std::vector<std::string>& candidates) {
  if (const std::string* near = Nearest(name, candidates)) {
    return "; did you mean '" + *near + "'?";
  }
  if (candidates.empty() || candidates.size() > kListAtMost) {
    return "";
  }
  std::string list;
  for (const std::string& c : candidates) {
    list += (list.empty() ? "" : ", ") + c;
  }
  return "; expected one of: " + list;
}

}  // namespace quindle
