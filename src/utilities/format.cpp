/*
 * Fills numbered placeholders in a format string and turns numbers into text by a pattern. The F
 * overloads and Fill hand the format to TryFormat, which reads each placeholder with
 * ParsePlaceholder, lets FormatNumber apply a pattern to a number, and pads the result. A
 * malformed format comes back as nullopt, which the callers turn into a visible error text.
 */
#include "utilities/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/utf8.h"
#include "engine/math/number_text.h"
#include "utilities/type_queries.h"

namespace morvaine::BwUtils {
namespace {

// Exclusive on both sides, so the widest field is 999,999 and a format can't ask for unbounded
// padding.
constexpr int kMaxWidth = 1'000'000;
constexpr int kMaxDigits = 99;

struct Placeholder {
  std::size_t index = 0;
  int width = 0;
  // A view into the format string, valid only as long as that string is.
  std::string_view pattern;
};

std::string_view TrimEnd(std::string_view text) {
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

/// Reads "index[,width][:pattern]".
std::optional<Placeholder> ParsePlaceholder(std::string_view inside) {
  Placeholder placeholder;
  // The pattern is cut off first, so a comma inside it isn't taken for a width: "1,-8:F2" yields
  // pattern F2, then width -8, then index 1.
  if (const auto colon = inside.find(':'); colon != inside.npos) {
    placeholder.pattern = inside.substr(colon + 1);
    inside = inside.substr(0, colon);
  }
  if (const auto comma = inside.find(','); comma != inside.npos) {
    std::string_view width = TrimEnd(inside.substr(comma + 1));
    while (width.starts_with(' ')) width.remove_prefix(1);
    if (!ParseNumber(width, placeholder.width)) return std::nullopt;
    if (placeholder.width <= -kMaxWidth || placeholder.width >= kMaxWidth) return std::nullopt;
    inside = inside.substr(0, comma);
  }
  if (!ParseNumber(TrimEnd(inside), placeholder.index)) return std::nullopt;
  return placeholder;
}

// A positive width aligns right, a negative one left, and text longer than the field is kept
// whole. Length is counted in UTF-16 units, not bytes: "Red" at -8 gets five spaces after it.
void AppendPadded(std::string& out, std::string_view text, int width) {
  const int missing = width == 0 ? 0 : std::abs(width) - static_cast<int>(Utf8::Utf16Length(text));
  const auto padding = static_cast<std::size_t>(std::max(missing, 0));
  if (width > 0) out.append(padding, ' ');
  out += text;
  if (width < 0) out.append(padding, ' ');
}

std::optional<std::string> TryFormat(std::string_view format,
                                     std::span<const FormatArgument> arguments) {
  std::string out;
  while (true) {
    const std::size_t brace = format.find_first_of("{}");
    out += format.substr(0, brace);
    if (brace == format.npos) return out;
    format.remove_prefix(brace);

    // Doubled braces must be taken before a placeholder is looked for, or the check below would
    // refuse them.
    if (format.starts_with("{{") || format.starts_with("}}")) {
      out += format.front();
      format.remove_prefix(2);
      continue;
    }

    const std::size_t close = format.find_first_of("{}", 1);
    // Refuses a lone closing brace, an opening brace without its end, and a brace opened inside a
    // placeholder.
    if (format.front() == '}' || close == format.npos || format[close] == '{') return std::nullopt;
    const auto placeholder = ParsePlaceholder(format.substr(1, close - 1));
    if (!placeholder || placeholder->index >= arguments.size()) return std::nullopt;
    format.remove_prefix(close + 1);

    const FormatArgument& argument = arguments[placeholder->index];
    if (argument.number && !placeholder->pattern.empty()) {
      AppendPadded(out, FormatNumber(*argument.number, placeholder->pattern), placeholder->width);
    } else {
      AppendPadded(out, argument.text, placeholder->width);
    }
  }
}

/// At least `whole` digits before the point, and between `minDecimals` and `maxDecimals` after it.
std::string Fixed(double value, std::size_t whole, int minDecimals, int maxDecimals) {
  const double scale = std::pow(10.0, maxDecimals);
  double magnitude = std::abs(value);
  // Rounding here, before fmt prints, takes halves away from zero: 0.125 at two decimals scales to
  // 12.5, rounds to 13 and gives 0.13. From 1e15 on, a double has little precision left for a
  // fraction, so the step is skipped.
  if (magnitude * scale < 1e15) magnitude = std::round(magnitude * scale) / scale;

  std::string text = fmt::format("{:.{}f}", magnitude, maxDecimals);
  // Drops only the optional zeros: with "0.##", 2.50 becomes 2.5, and 3.00 becomes "3.", whose
  // point goes next. Without decimals the loop doesn't run, so 10 keeps its zero.
  for (int decimals = maxDecimals; decimals > minDecimals && text.ends_with('0'); --decimals) {
    text.pop_back();
  }
  if (text.ends_with('.')) text.pop_back();

  const std::size_t digits = std::min(text.find('.'), text.size());
  if (digits < whole) text.insert(0, whole - digits, '0');
  // The sign is decided after rounding, so -0.001 at two decimals gives 0.00 without a minus.
  return value < 0 && magnitude != 0 ? "-" + text : text;
}

}  // namespace

std::string detail::BadFormat(std::string_view format) {
  return "!Bad format: " + std::string(format);
}

std::string detail::Fill(std::string_view format, std::span<const FormatArgument> arguments,
                         bool quoteArguments) {
  if (auto text = TryFormat(format, arguments)) return *std::move(text);
  std::string fallback = BadFormat(format);
  if (quoteArguments) {
    for (const FormatArgument& argument : arguments) fallback += " " + argument.text;
  }
  return fallback;
}

std::string F(std::string_view format, std::span<const FormatArgument> arguments) {
  return detail::Fill(format, arguments, false);
}

std::string F(std::string_view format, const TypeInfo* type) {
  return type ? F(format, *type) : detail::BadFormat(format) + " null type";
}

std::string F(std::string_view format, const TypeInfo& type) {
  const FormatArgument name[] = {DeRader::ToKrinStringType(type)};
  if (auto text = TryFormat(format, name)) return *std::move(text);
  return detail::BadFormat(format) + " " + type.FullName();
}

std::string FormatNumber(double value, std::string_view pattern) {
  if (!std::isfinite(value) || pattern.empty()) return TextOf(value);

  if (pattern.find_first_not_of("0#.") == pattern.npos && pattern.size() <= kMaxDigits) {
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    // Without a point, the whole part is the entire pattern; the min then keeps substr from
    // starting past the end, which would throw.
    const std::string_view decimals = pattern.substr(std::min(whole.size() + 1, pattern.size()));
    return Fixed(value, static_cast<std::size_t>(std::ranges::count(whole, '0')),
                 static_cast<int>(std::ranges::count(decimals, '0')),
                 static_cast<int>(decimals.size()));
  }

  const char kind = pattern.front();
  int digits = kind == 'F' || kind == 'f' ? 2 : 1;
  if (pattern.size() > 1 && !ParseNumber(pattern.substr(1), digits)) return TextOf(value);
  digits = std::clamp(digits, 0, kMaxDigits);

  if (kind == 'F' || kind == 'f') return Fixed(value, 1, digits, digits);
  if (kind == 'D' || kind == 'd') return Fixed(value, static_cast<std::size_t>(digits), 0, 0);
  // The bounds keep the cast to an integer defined. It cuts the fraction, so 10.7 with "X2" gives
  // 0A; negative or larger values get the plain text.
  if ((kind == 'X' || kind == 'x') && value >= 0 && value < 0x1p63) {
    const auto bits = static_cast<std::uint64_t>(value);
    return kind == 'X' ? fmt::format("{:0{}X}", bits, digits)
                       : fmt::format("{:0{}x}", bits, digits);
  }
  return TextOf(value);
}

std::string ToMegabytes(std::int64_t bytes) { return F("{0} Mb", bytes / 1024 / 1024); }

}  // namespace morvaine::BwUtils
