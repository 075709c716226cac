/*
 * Converts scene values into numbers, booleans, texts, colours and vectors. Each Read assigns its
 * field only once the value has proved good; otherwise it reports to the context and leaves the
 * field as it was. Single numbers go through ReadNumber and vectors through ReadNumbers, and both
 * rely on ParseNumber for the text itself.
 */
#include "platform/scene/FieldCodec.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace quindle {

namespace {
template <class N>
std::optional<N> ParseNumber(std::string_view text) {
  // std::from_chars does not accept a leading plus, so one is removed: "+5" reads as 5, while
  // "++5" still fails.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  N number{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: "12px" stops at the p and is refused, as is "3.5" for an int.
  // A number too large for the type sets `error`.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  if constexpr (std::is_floating_point_v<N>) {
    // std::from_chars accepts "inf" and "nan" for floating-point types, so these are turned away
    // here.
    if (!std::isfinite(number)) {
      return std::nullopt;
    }
  }
  return number;
}

template <class N>
void ReadNumber(const SceneValue& value, N& out, ReadContext& context, std::string_view expected) {
  std::optional<N> number = value.IsScalar() ? ParseNumber<N>(value.text) : std::nullopt;
  if (!number) {
    context.WrongKind(value, expected);
    return;
  }
  out = *number;
}
}  // namespace

void FieldCodec<float>::Read(const SceneValue& value, float& out, ReadContext& context) {
  ReadNumber(value, out, context, "a number");
}

void FieldCodec<int>::Read(const SceneValue& value, int& out, ReadContext& context) {
  ReadNumber(value, out, context, "a whole number");
}

void FieldCodec<bool>::Read(const SceneValue& value, bool& out, ReadContext& context) {
  const std::string& t = value.text;
  // Just these three spellings of each word count; "yes", "1" and "tRUE" are reported as wrong.
  if (value.IsScalar() && (t == "true" || t == "True" || t == "TRUE")) {
    out = true;
  } else if (value.IsScalar() && (t == "false" || t == "False" || t == "FALSE")) {
    out = false;
  } else {
    context.WrongKind(value, "true or false");
  }
}

void FieldCodec<std::string>::Read(const SceneValue& value, std::string& out,
                                   ReadContext& context) {
  // A null value is read as an empty text, not as an error.
  if (value.IsNull()) {
    out.clear();
  } else if (value.IsScalar()) {
    out = value.text;
  } else {
    context.WrongKind(value, "a text");
  }
}

void FieldCodec<Color>::Read(const SceneValue& value, Color& out, ReadContext& context) {
  // Null gets its own message because an unquoted #FF8800 is a YAML comment and arrives here as no
  // value at all.
  if (value.IsNull()) {
    context.Report(value,
                   "expected a colour such as \"#FF8800\" or \"#FF880080\", found nothing "
                   "(a # outside quotes starts a YAML comment: write the colour in quotes)");
    return;
  }
  std::optional<Color> color = value.IsScalar() ? Color::FromHex(value.text) : std::nullopt;
  if (!color) {
    context.WrongKind(value, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return;
  }
  out = *color;
}

bool ReadNumbers(const SceneValue& value, float* out, std::size_t count, std::string_view shape,
                 ReadContext& context) {
  // A list of the wrong length is refused as a whole, before anything is written to `out`.
  if (!value.IsList() || value.items.size() != count) {
    context.WrongKind(value, shape);
    return false;
  }
  // Reading goes on after a bad item so that each one is reported. Good items are written at once,
  // so `out` may be partly filled when the result is false.
  bool ok = true;
  for (std::size_t i = 0; i < count; ++i) {
    std::optional<float> number =
        value.items[i].IsScalar() ? ParseNumber<float>(value.items[i].text) : std::nullopt;
    if (!number) {
      context.WrongKind(value.items[i], "a number in " + std::string(shape));
      ok = false;
    } else {
      out[i] = *number;
    }
  }
  return ok;
}

void FieldCodec<Vec2>::Read(const SceneValue& value, Vec2& out, ReadContext& context) {
  // The array starts uninitialised and may be read only when ReadNumbers returns true.
  float xy[2];
  if (ReadNumbers(value, xy, 2, "[x, y]", context)) {
    out = {xy[0], xy[1]};
  }
}

void FieldCodec<Vec3>::Read(const SceneValue& value, Vec3& out, ReadContext& context) {
  float xyz[3];
  if (ReadNumbers(value, xyz, 3, "[x, y, z]", context)) {
    out = {xyz[0], xyz[1], xyz[2]};
  }
}

}  // namespace quindle
