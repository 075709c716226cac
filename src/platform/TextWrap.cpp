#include "platform/TextWrap.h"

#include <unicode/brkiter.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace quindle {

namespace {

struct UTextCloser {
  void operator()(UText* text) const { utext_close(text); }
};
using UTextPtr = std::unique_ptr<UText, UTextCloser>;
using BreakIteratorPtr = std::unique_ptr<icu::BreakIterator>;
using Boundaries = std::vector<std::size_t>;

void ThrowOnFailure(UErrorCode status, const std::string& what) {
  if (U_FAILURE(status)) {
    throw std::runtime_error("ICU cannot " + what + ": " + u_errorName(status));
  }
}

// A break iterator for the locale: ICU's createLineInstance or createCharacterInstance.
BreakIteratorPtr MakeBreaker(icu::BreakIterator* (*make)(const icu::Locale&, UErrorCode&),
                             const std::string& locale) {
  UErrorCode status = U_ZERO_ERROR;
  BreakIteratorPtr breaker(make(icu::Locale(locale.c_str()), status));
  ThrowOnFailure(status, "break text for " + locale);
  return breaker;
}

BreakIteratorPtr LineBreaker(const std::string& locale) {
  return MakeBreaker(&icu::BreakIterator::createLineInstance, locale);
}

// Every boundary the breaker finds in the text, as byte offsets (0 and the end included).
Boundaries BoundariesOf(icu::BreakIterator& breaker, std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  UTextPtr utext(
      utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status));
  ThrowOnFailure(status, "read the text");
  breaker.setText(utext.get(), status);
  ThrowOnFailure(status, "read the text");
  Boundaries boundaries;
  for (std::int32_t at = breaker.first(); at != icu::BreakIterator::DONE; at = breaker.next()) {
    boundaries.push_back(static_cast<std::size_t>(at));
  }
  return boundaries;
}

Boundaries Intersection(const Boundaries& a, const Boundaries& b) {
  Boundaries both;
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
  return both;
}

// Where lines may end in one paragraph, from the most wanted kind of break to the least: for
// Japanese phrase boundaries, then any break the strict rules allow; for other languages the
// breaks between words; last, between characters.
class BreakLevels {
 public:
  explicit BreakLevels(std::string_view language) : language_(language) {
    if (language_ == "ja") {
      phrases_ = LineBreaker("ja@lb=strict;lw=phrase");
      lines_ = LineBreaker("ja@lb=strict");
    } else {
      lines_ = LineBreaker(language_);
    }
    characters_ = MakeBreaker(&icu::BreakIterator::createCharacterInstance, language_);
  }

  std::vector<Boundaries> Of(std::string_view paragraph) const {
    std::vector<Boundaries> levels;
    Boundaries lines = BoundariesOf(*lines_, paragraph);
    if (phrases_) {
      // Only phrase boundaries the strict rules also allow, so that no phrase break starts a
      // line with a small kana or closing punctuation.
      levels.push_back(Intersection(BoundariesOf(*phrases_, paragraph), lines));
    }
    levels.push_back(std::move(lines));
    levels.push_back(BoundariesOf(*characters_, paragraph));
    return levels;
  }

 private:
  std::string language_;
  BreakIteratorPtr phrases_;
  BreakIteratorPtr lines_;
  BreakIteratorPtr characters_;
};

std::string_view WithoutTrailingSpaces(std::string_view text) {
  const std::size_t end = text.find_last_not_of(" \t\r");
  return text.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

// Fills lines greedily: a piece between two breaks of one level goes on the current line if it
// fits there, else on the next line. A piece wider than a whole line is broken at the next
// level's breaks, from where the current line stands; only a word that has to be broken between
// characters starts a line of its own first.
class LineFiller {
 public:
  LineFiller(std::string_view paragraph, float width, const TextWidthFn& widthOf,
             std::vector<std::string_view>& lines)
      : paragraph_(paragraph), width_(width), widthOf_(widthOf), lines_(lines) {}

  void Fill(std::size_t from, std::size_t to, const std::vector<Boundaries>& levels,
            std::size_t level) {
    const Boundaries& breaks = levels[level];
    auto next = std::upper_bound(breaks.begin(), breaks.end(), from);
    while (from < to) {
      const std::size_t end = next != breaks.end() && *next < to ? *next++ : to;
      Place(from, end, levels, level);
      from = end;
    }
  }

  bool FitsWhole() const { return Fits(0, paragraph_.size()); }

  // The last line, also when it is empty (a paragraph with nothing in it).
  void Finish() {
    filled_ = paragraph_.size();
    lines_.push_back(Line());
  }

 private:
  void Place(std::size_t from, std::size_t to, const std::vector<Boundaries>& levels,
             std::size_t level) {
    if (FitsUpTo(to)) {
      filled_ = to;
      return;
    }
    const std::size_t finer = level + 1;
    const bool finerIsCharacters = finer + 1 >= levels.size();
    if (!finerIsCharacters && !Fits(from, to)) {
      // Too long for any line: broken at the finer breaks, from where this line stands.
      Fill(from, to, levels, finer);
      return;
    }
    EndLine();
    if (FitsUpTo(to) || finer == levels.size()) {
      filled_ = to;
      return;
    }
    // A word wider than a line, on lines of its own: broken between characters.
    Fill(from, to, levels, finer);
  }

  bool Fits(std::size_t from, std::size_t to) const {
    return widthOf_(WithoutTrailingSpaces(paragraph_.substr(from, to - from))) <= width_;
  }

  bool FitsUpTo(std::size_t end) const { return Fits(start_, end); }

  std::string_view Line() const {
    return WithoutTrailingSpaces(paragraph_.substr(start_, filled_ - start_));
  }

  void EndLine() {
    if (!Line().empty()) {
      lines_.push_back(Line());
    }
    start_ = filled_;
  }

  std::string_view paragraph_;
  float width_;
  const TextWidthFn& widthOf_;
  std::vector<std::string_view>& lines_;
  std::size_t start_ = 0;   // where the current line starts
  std::size_t filled_ = 0;  // how far the current line is filled
};

bool IsJapaneseScript(UScriptCode script) {
  return script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA || script == USCRIPT_HAN;
}

}  // namespace

std::string_view WritingLanguage(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    UErrorCode status = U_ZERO_ERROR;
    if (c >= 0 && IsJapaneseScript(uscript_getScript(c, &status))) {
      return "ja";
    }
  }
  return "en";
}

std::vector<std::string_view> WrapText(std::string_view text, float width,
                                       const TextWidthFn& widthOf, std::string_view language) {
  std::vector<std::string_view> lines;
  std::optional<BreakLevels> levels;
  for (std::size_t start = 0;;) {
    const std::size_t newline = text.find('\n', start);
    const std::string_view paragraph = text.substr(
        start, newline == std::string_view::npos ? text.size() - start : newline - start);
    LineFiller filler(paragraph, width, widthOf, lines);
    // A paragraph that fits on one line needs no breaking rules (nor ICU's data paged in).
    if (width > 0 && !paragraph.empty() && !filler.FitsWhole()) {
      if (!levels) {
        levels.emplace(language);
      }
      filler.Fill(0, paragraph.size(), levels->Of(paragraph), 0);
    }
    filler.Finish();
    if (newline == std::string_view::npos) {
      return lines;
    }
    start = newline + 1;
  }
}

}  // namespace quindle
