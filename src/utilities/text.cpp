/*
 * Formats, shortens, searches and compares UTF-8 texts. Lengths are counted in UTF-16 units while
 * strings are cut in bytes, so BytesOf translates wherever a cut depends on a count. The edit
 * distance works on UTF-16 copies from ToUtf16. The one thing kept here between calls is the last
 * compiled pattern, which each thread holds for itself.
 */
#include "utilities/text.h"

#include <re2/re2.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "engine/core/utf8.h"
#include "utilities/chill_logger.h"
#include "utilities/format.h"

namespace morvaine::DeRader {
namespace {

using BwUtils::F;

constexpr auto npos = std::string_view::npos;

// Signed, so that `Length(text) - 3` goes below zero for a short text instead of wrapping around.
std::ptrdiff_t Length(std::string_view text) {
  return static_cast<std::ptrdiff_t>(Utf8::Utf16Length(text));
}

/// The bytes taken by the whole characters among the first `units` UTF-16 units.
std::size_t BytesOf(std::string_view text, int units) {
  // `bytes` trails `next` by one character and moves on only once that character is found to fit.
  // For "a" followed by U+1F600 and 2 units, the "a" leaves 1, the second character takes 2 and
  // gives -1, and the result is 1 byte; with 3 units it is 5.
  std::size_t bytes = 0;
  for (std::size_t next = 0; next < text.size(); bytes = next) {
    units -= Utf8::Next(text, next) > 0xFFFF ? 2 : 1;
    if (units < 0) break;
  }
  return bytes;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (std::size_t position = 0; position < text.size();) {
    const char32_t c = Utf8::Next(text, position);
    // U+1F600 less 0x10000 is 0xF600: its upper bits give 0xD83D here, and the low ten bits give
    // 0xDE00 on the next line.
    if (c > 0xFFFF) units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    units += static_cast<char16_t>(c > 0xFFFF ? 0xDC00 + (c & 0x3FF) : c);
  }
  return units;
}

/// For the Latin-1, Greek and Cyrillic alphabets; the same in every locale.
char32_t ToLower(char32_t c) {
  const bool capital = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
                       (c >= 0x391 && c <= 0x3AB) || (c >= 0x410 && c <= 0x42F);
  if (capital) return c + 0x20;
  return c >= 0x400 && c <= 0x40F ? c + 0x50 : c;
}

/// A search tests one pattern against every element of a list, so the latest one is kept.
const RE2& Compiled(std::string_view pattern, MatchOptions options) {
  // The returned reference lasts until the same thread asks for another pattern or case setting. A
  // bad pattern is kept as well, so repeated use does not compile it again.
  thread_local std::unique_ptr<RE2> latest;
  const bool caseSensitive = options != MatchOptions::IgnoreCase;
  if (!latest || latest->pattern() != pattern ||
      latest->options().case_sensitive() != caseSensitive) {
    RE2::Options settings(RE2::Quiet);
    settings.set_case_sensitive(caseSensitive);
    latest = std::make_unique<RE2>(std::string(pattern), settings);
  }
  return *latest;
}

}  // namespace

std::string TicksToReadableString(double ticks) {
  constexpr double kMillisecond = 10'000, kSecond = kTicksPerSecond, kMinute = 60 * kSecond,
                   kHour = 60 * kMinute, kDay = 24 * kHour;
  static constexpr struct {
    double unit, nextUnit;
    std::string_view text;
  } kRows[] = {
      {1, kMillisecond, "{0} ticks  ({1} ms)"},
      {kMillisecond, kSecond, "{0} miliseconds  ({1} s)"},
      {kSecond, kMinute, "{0} seconds  ({1} min)"},
      {kMinute, kHour, "{0} minutes  ({1} hours)"},
      {kHour, kDay, "{0} hours  ({1} days)"},
  };
  // The search leaves out the last row and so returns it when no other fits: spans of days are
  // still given in hours. The absolute value lets negative spans pick the same unit.
  const auto* row = std::find_if(std::begin(kRows), std::end(kRows) - 1,
                                 [&](const auto& r) { return std::abs(ticks) < r.nextUnit; });
  return F(row->text, BwUtils::FormatNumber(ticks / row->unit, "0.00"),
           BwUtils::FormatNumber(ticks / row->nextUnit, "0.00"));
}

std::string SecondsToReadableString(double seconds) {
  return TicksToReadableString(seconds * kTicksPerSecond);
}

std::string FirstLine(std::string_view text) {
  return std::string(text.substr(0, text.find_first_of("\r\n")));
}

std::string SimplifyTypeName(std::string_view name) {
  if (name.empty()) return "TYPE IS EMPTY STRING";
  const std::size_t separator = name.find_last_of(".+");
  if (separator == npos) return std::string(name);
  const std::string_view last = name.substr(separator + 1);
  // "A.List" gives "List", but "A.Map" stays whole because "Map" has only three units.
  return std::string(Length(last) < 4 ? name : last);
}

std::string SimplifyTypeName(const char* name) {
  return name ? SimplifyTypeName(std::string_view(name)) : "TYPE IS A NULL STRING";
}

std::string AddSpacesInsteadOfCapitals(std::string_view text, bool keepCapitals) {
  std::string spaced;
  if (text.find_first_not_of(" \t\n\v\f\r") == npos) return spaced;

  char32_t previous = ' ';
  for (std::size_t position = 0; position < text.size();) {
    const char32_t c = Utf8::Next(text, position);
    const bool startsWord = ToLower(c) != c && previous != ' ';
    if (startsWord) spaced += ' ';
    Utf8::Append(spaced, startsWord && !keepCapitals ? ToLower(c) : c);
    previous = c;
  }
  return spaced;
}

std::string SimplifyDirectory(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == npos || path.ends_with('/') ? path : path.substr(slash + 1));
}

std::string RemoveAssetsPart(std::string_view path) {
  constexpr std::string_view kWord = "Assets";
  const std::size_t at = path.find(kWord);
  // An index of 0 or 1 covers "Assets/Art" and "/Assets/Art", which both give "/Art". Without the
  // word, `at` is npos and the second branch returns the whole path.
  return std::string(at <= 1 ? path.substr(at + kWord.size()) : path.substr(0, at));
}

std::string RemoveFirst(std::string_view text, int count) {
  if (count < 0 || count > Length(text)) throw std::out_of_range("Count lies outside the text");
  return std::string(text.substr(BytesOf(text, count)));
}

std::string ToElipsisString(std::string_view text, int maxLength) {
  const std::string_view firstLine = text.substr(0, text.find('\n'));
  if (Length(firstLine) > 10) text = firstLine;
  maxLength = std::max(maxLength, 0);
  // With `maxLength` 10, a text of 12 units stays whole since 9 < 10, and one of 13 is cut to 10
  // and the ellipsis.
  if (Length(text) - 3 < maxLength) return std::string(text);
  return std::string(text.substr(0, BytesOf(text, maxLength))) + "…";
}

bool IsSubstringOf(std::string_view pattern, std::string_view text, MatchOptions options) {
  const RE2& expression = Compiled(pattern, options);
  if (expression.ok()) return RE2::PartialMatch({text.data(), text.size()}, expression);

  BwEngine::ChillLogger::LogErrorOnce(
      [&] { return F("Is Substring of({0} -> {1}) Error {2}", pattern, text, expression.error()); },
      pattern);
  return false;
}

int LevenshteinDistance(std::string_view s, std::string_view t) {
  const std::u16string from = ToUtf16(s);
  const std::u16string to = ToUtf16(t);

  std::vector<int> row(to.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char16_t unit : from) {
    // One row of the table is enough: row[i] still belongs to the previous prefix of `from`, row[i
    // - 1] is already new, and `diagonal` keeps the old value that row[i - 1] had. From "ab" to
    // "b" the row goes 0 1, then 1 1, then 2 1, so the distance is 1.
    int diagonal = row[0]++;
    for (std::size_t i = 1; i < row.size(); ++i) {
      const int replaced = diagonal + (unit == to[i - 1] ? 0 : 1);
      diagonal = row[i];
      row[i] = std::min({replaced, row[i] + 1, row[i - 1] + 1});
    }
  }
  return row.back();
}

int FindMostSimilarFrom(std::string_view s, std::span<const std::string> candidates) {
  int best = -1;
  int bestDistance = 999;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const int distance = LevenshteinDistance(s, candidates[i]);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
    }
  }
  return best;
}

float RoundTo(float value, int digits) {
  static constexpr double kScales[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (digits < 0 || digits > 15) throw std::out_of_range("Rounding digits must be from 0 to 15");
  // Scaled in double, where even the largest float times 1e15 fits. 0.125 to 2 digits becomes
  // 12.5, then 12, then 0.12.
  return static_cast<float>(std::nearbyint(value * kScales[digits]) / kScales[digits]);
}

std::string ThisMethodName(int up, std::source_location caller) {
  if (up != 1) return {};
  std::string_view name = caller.function_name();
  // Cutting at "(" first keeps colons and spaces among the parameters out of the next search:
  // "void A::Run(int)" gives "Run". A name with neither gives npos + 1, which is 0, and stays
  // whole.
  name = name.substr(0, name.find('('));
  return std::string(name.substr(name.find_last_of(": ") + 1));
}

}  // namespace morvaine::DeRader
