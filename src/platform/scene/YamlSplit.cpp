/*
 * Looks for the block sequence with the most items and cuts it at item starts, leaving a skeleton
 * text with one placeholder in its place. ReadLines judges each line by itself, LongestRun picks
 * the sequence from the indentations, and SplitLongSequence makes the pieces. One line that cannot
 * be judged alone calls off the whole split. Chunks are views into the caller's text, which must
 * outlive them; the skeleton is a copy.
 */
#include "platform/scene/YamlSplit.h"

#include <algorithm>

namespace quindle {

namespace {

struct Line {
  std::string_view text;
  int indent = 0;
  bool blank = false;  // empty or only a comment
  bool item = false;   // starts a sequence item: "- ..." or "-"
};

bool IsSpace(char c) {
  return c == ' ';
}

// Skips a quoted scalar starting at `i`; false when it does not close on this line.
bool SkipQuoted(std::string_view s, std::size_t& i) {
  // Double quotes escape with a backslash, single quotes by doubling, so 'it''s' is one scalar. On
  // success `i` rests on the closing quote and the caller's loop steps past it.
  char quote = s[i];
  for (++i; i < s.size(); ++i) {
    if (quote == '"' && s[i] == '\\') {
      ++i;
    } else if (s[i] == quote) {
      if (quote == '\'' && i + 1 < s.size() && s[i + 1] == '\'') {
        ++i;
      } else {
        return true;
      }
    }
  }
  return false;
}

// Whether a block scalar header ("|", ">-", "|+2") ends the line from `i` on.
bool IsBlockScalarHeader(std::string_view s, std::size_t i) {
  std::size_t j = i + 1;
  while (j < s.size() && (s[j] == '-' || s[j] == '+' || (s[j] >= '0' && s[j] <= '9'))) {
    ++j;
  }
  while (j < s.size() && IsSpace(s[j])) {
    ++j;
  }
  return j == s.size() || s[j] == '#';
}

// Whether one line's content (after its indentation) stands on its own: quotes and brackets
// closed, no block scalar, no complex key.
bool SelfContained(std::string_view s) {
  int depth = 0;
  // True where a scalar may begin. Elsewhere a quote is plain text: the one in don't follows a
  // letter and opens nothing.
  bool tokenStart = true;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    bool next = i + 1 == s.size() || IsSpace(s[i + 1]);
    if (c == '#' && (i == 0 || IsSpace(s[i - 1]))) {
      break;
    }
    if (IsSpace(c)) {
      continue;
    }
    if (tokenStart && (c == '"' || c == '\'')) {
      if (!SkipQuoted(s, i)) {
        return false;
      }
      tokenStart = false;
    } else if (tokenStart && (c == '|' || c == '>') && depth == 0) {
      if (IsBlockScalarHeader(s, i)) {
        return false;
      }
      tokenStart = false;
    } else if (tokenStart && c == '?' && next) {
      return false;
    } else if (c == '[' || c == '{') {
      ++depth;
      tokenStart = true;
    } else if (c == ']' || c == '}') {
      // The bracket was opened on an earlier line or is stray text; either way the line is not
      // judged alone.
      if (--depth < 0) {
        return false;
      }
    } else if ((c == ',' && depth > 0) || (c == ':' && (next || depth > 0)) ||
               (c == '-' && tokenStart && next)) {
      tokenStart = true;
    } else {
      tokenStart = false;
    }
  }
  return depth == 0;
}

// The text's lines; nothing when one of them cannot be judged on its own.
std::optional<std::vector<Line>> ReadLines(std::string_view text) {
  std::vector<Line> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    Line line;
    line.text = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    std::string_view s = line.text;
    // Cut only from the view being judged; line.text keeps it, so chunks hold the text unchanged.
    if (!s.empty() && s.back() == '\r') {
      s.remove_suffix(1);
    }
    std::size_t indent = s.find_first_not_of(' ');
    if (indent == std::string_view::npos || s[indent] == '#') {
      line.blank = true;
    } else {
      std::string_view content = s.substr(indent);
      // Markers count only in the first column, so they are sought in `s`, not in the indented
      // content.
      if (content[0] == '\t' || s.starts_with("---") || s.starts_with("...") ||
          s.starts_with("%") || !SelfContained(content)) {
        return std::nullopt;
      }
      line.indent = static_cast<int>(indent);
      line.item = content[0] == '-' && (content.size() == 1 || IsSpace(content[1]));
    }
    lines.push_back(line);
  }
  return lines;
}

// A run of sibling items: lines [begin, end), the items at indentation `indent`.
struct Run {
  std::size_t begin = 0;
  std::size_t end = 0;
  int indent = 0;
  std::size_t items = 0;
};

// The run with the most items. A run goes on while every line between its items is indented
// deeper than they are.
Run LongestRun(const std::vector<Line>& lines) {
  Run best;
  std::vector<Run> open;
  auto close = [&](std::size_t at) {
    open.back().end = at;
    if (open.back().items > best.items) {
      best = open.back();
    }
    open.pop_back();
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    if (line.blank) {
      continue;
    }
    // A plain key at the items' own indent ends the run too, as after a sequence written flush
    // under its key.
    while (!open.empty() && (open.back().indent > line.indent ||
                             (open.back().indent == line.indent && !line.item))) {
      close(i);
    }
    if (!line.item) {
      continue;
    }
    if (!open.empty() && open.back().indent == line.indent) {
      ++open.back().items;
    } else {
      open.push_back({i, 0, line.indent, 1});
    }
  }
  while (!open.empty()) {
    close(lines.size());
  }
  return best;
}

std::string_view Span(const std::vector<Line>& lines, std::size_t begin, std::size_t end) {
  const char* first = lines[begin].text.data();
  const char* last = lines[end - 1].text.data() + lines[end - 1].text.size();
  return {first, static_cast<std::size_t>(last - first)};
}

}  // namespace

std::optional<YamlSplit> SplitLongSequence(std::string_view text, std::size_t minItems,
                                           std::size_t parts) {
  std::optional<std::vector<Line>> lines = ReadLines(text);
  if (!lines || parts < 2) {
    return std::nullopt;
  }
  Run run = LongestRun(*lines);
  // The floor of two also turns away the empty run of a text without items, which Span could not
  // take.
  if (run.items < std::max<std::size_t>(minItems, 2)) {
    return std::nullopt;
  }
  std::vector<std::size_t> starts;
  for (std::size_t i = run.begin; i < run.end; ++i) {
    if (!(*lines)[i].blank && (*lines)[i].indent == run.indent) {
      starts.push_back(i);
    }
  }
  parts = std::min(parts, starts.size());
  YamlSplit split;
  for (std::size_t p = 0; p < parts; ++p) {
    // Whole items are shared out evenly: 10 items in 4 parts start at items 0, 2, 5 and 7.
    std::size_t begin = starts[p * starts.size() / parts];
    std::size_t end = p + 1 == parts ? run.end : starts[(p + 1) * starts.size() / parts];
    split.chunks.push_back({Span(*lines, begin, end), static_cast<int>(begin)});
  }
  auto offset = [&](std::size_t line) {
    return static_cast<std::size_t>((*lines)[line].text.data() - text.data());
  };
  split.skeleton.assign(text.substr(0, offset(run.begin)));
  split.skeleton.append(static_cast<std::size_t>(run.indent), ' ');
  split.skeleton.append("- ").append(YamlSplit::kPlaceholder).append("\n");
  if (run.end < lines->size()) {
    split.skeleton.append(text.substr(offset(run.end)));
  }
  split.placeholderLine = static_cast<int>(run.begin) + 1;
  split.linesAfter = static_cast<int>(run.end - run.begin) - 1;
  return split;
}

}  // namespace quindle
