#include "serialisation/cfg/cfg_numbers.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/math/number_text.h"

namespace morvaine::cfg_numbers {
namespace {

constexpr int kDigits = 7;
constexpr int kLowestFixedExponent = -4;
// From 1e-1, so that the power below the first guess is there too.
constexpr double kPowersOfTenFrom[] = {1e-1, 1,   1e1, 1e2, 1e3,  1e4, 1e5,
                                       1e6,  1e7, 1e8, 1e9, 1e10, 1e11};
constexpr const double* kPowersOfTen = kPowersOfTenFrom + 1;

/// The nearest whole number to a positive double below 2^52, ties to even as the processor rounds.
std::int64_t RoundToWhole(double value) {
#ifdef __SSE2__
  return _mm_cvtsd_si64(_mm_set_sd(value));
#else
  // Adding and taking away 2^52 rounds it without a call.
  constexpr double kRounder = 4503599627370496.0;
  return static_cast<std::int64_t>((value + kRounder) - kRounder);
#endif
}

/// A positive float rounded to 7 digits, ties to even: `whole` x 10^(exponent - 6), with `whole`
/// from 1000000 to 9999999.
struct Rounded {
  std::uint32_t whole;
  int exponent;
};

/// For a magnitude above 1e-4 and below 1e7.
Rounded RoundToDigits(float magnitude) {
  // A float times a power of ten up to 1e11 is exact in a double, so one rounding is enough.
  // floor(log2) times log10(2) is floor(log10) or one less: both products are made, and the
  // smaller one taken when the larger has eight digits.
  const int binaryExponent = static_cast<int>(std::bit_cast<std::uint32_t>(magnitude) >> 23) - 127;
  int shift = kDigits - 1 - ((binaryExponent * 1233) >> 12);
  const double larger = magnitude * kPowersOfTen[shift];
  const double smaller = magnitude * kPowersOfTen[shift - 1];
  const bool tooLong = larger >= 1e7;
  shift -= tooLong ? 1 : 0;
  const double scaled = tooLong ? smaller : larger;
  auto whole = static_cast<std::uint32_t>(RoundToWhole(scaled));
  if (whole == 10'000'000) {
    whole /= 10;
    --shift;
  }
  return {whole, kDigits - 1 - shift};
}

/// The 7 digits of a number from 1000000 to 9999999 as characters, the first in the lowest byte
/// and the eighth byte 0, found a few digits at a time across the word.
std::uint64_t DigitBytes(std::uint32_t whole) {
  // As eight digits with a leading 0: two halves of four, then four pairs, then eight digits.
  std::uint64_t lanes = whole / 10'000 | (std::uint64_t{whole % 10'000} << 32);
  const std::uint64_t hundreds = ((lanes * 10486) >> 20) & 0x0000007F0000007F;
  lanes = hundreds | ((lanes - hundreds * 100) << 16);
  const std::uint64_t tens = ((lanes * 103) >> 10) & 0x000F000F000F000F;
  lanes = tens | ((lanes - tens * 10) << 8);
  return (lanes + 0x3030303030303030) >> 8;
}

/// Writes the eight bytes of a word in their order in memory; returns where they start.
char* StoreWord(char* out, std::uint64_t word) {
  std::memcpy(out, &word, sizeof word);
  return out;
}

/// Rounds a positive, finite float to 7 digits, ties to even, as d.dddddd x 10^exponent: writes
/// the digits and returns the exponent. For the magnitudes that `RoundToDigits` leaves out.
int ToDecimal(float magnitude, char (&digits)[kDigits]) {
  char text[16];  // "d.dddddde+xx"
  std::to_chars(text, std::end(text), magnitude, std::chars_format::scientific, kDigits - 1);
  digits[0] = text[0];
  std::copy_n(text + 2, kDigits - 1, digits + 1);
  return ((text[10] - '0') * 10 + (text[11] - '0')) * (text[9] == '-' ? -1 : 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// Drops the white space and the sign around a number; returns whether it was negative.
bool TakeSign(std::string_view& text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

/// What most number texts are: a minus or a digit first, and a digit or a point last, so that
/// there is no white space to drop.
bool IsBare(std::string_view text) {
  if (text.empty()) return false;
  const char first = text.front();
  const char last = text.back();
  return (IsDigit(first) || first == '-') && (IsDigit(last) || last == '.');
}

template <class T>
[[gnu::noinline]] std::optional<T> ParseIntegerInFull(std::string_view text) {
  const bool negative = TakeSign(text);
  std::uint32_t magnitude = 0;
  if (!ParseNumber(text, magnitude)) return std::nullopt;
  const std::int64_t value = negative ? -std::int64_t{magnitude} : std::int64_t{magnitude};
  if (!std::in_range<T>(value)) return std::nullopt;
  return static_cast<T>(value);
}

/// Up to nine digits, which fit any 32-bit integer, with a minus before them at most, in one loop.
/// False for any other text, which `ParseIntegerInFull` takes.
template <class T>
[[gnu::always_inline]] inline bool ParseShortInteger(std::string_view text, T& value, bool& valid) {
  if (!IsBare(text) || text.size() > 10) return false;
  const bool negative = text.front() == '-';
  const std::size_t from = negative ? 1 : 0;
  if (text.size() - from > 9 || text.size() == from) return false;
  std::int64_t magnitude = 0;
  bool digits = true;
  for (std::size_t i = from; i < text.size(); ++i) {
    const auto digit = static_cast<unsigned>(text[i] - '0');
    digits &= digit < 10;
    magnitude = magnitude * 10 + digit;
  }
  if (!digits) return false;
  const std::int64_t signedValue = negative ? -magnitude : magnitude;
  valid = std::in_range<T>(signedValue);
  value = static_cast<T>(signedValue);
  return true;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  T value;
  bool valid;
  if (ParseShortInteger(text, value, valid)) return valid ? std::optional<T>(value) : std::nullopt;
  return ParseIntegerInFull<T>(text);
}

template <class T>
T ParseIntegerOr(std::string_view text, T fallback) {
  T value;
  bool valid;
  if (ParseShortInteger(text, value, valid)) return valid ? value : fallback;
  return ParseIntegerInFull<T>(text).value_or(fallback);
}

/// Digits with at most one point among them, 7 of them at most after any leading zeros and 10 at
/// most after the point: the form that `FormatFloat` writes for most numbers. The whole of the
/// digits and the power of ten that divides it are both exact in a float, so one division rounds
/// as the full reading would. Nothing for any other text.
std::optional<float> ParseShortDecimal(std::string_view text) {
  static constexpr float kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
  constexpr int kMostDecimals = 10;
  std::uint32_t whole = 0;
  int significant = 0;
  int decimals = 0;
  bool point = false;
  bool digits = false;
  for (const char c : text) {
    const auto digit = static_cast<std::uint32_t>(c - '0');
    if (digit < 10) {
      whole = whole * 10 + digit;
      significant += whole != 0 ? 1 : 0;
      decimals += point ? 1 : 0;
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits || significant > kDigits || decimals > kMostDecimals) return std::nullopt;
  return static_cast<float>(whole) / kPowers[decimals];
}

}  // namespace

std::size_t WriteFloat(float value, char* const start) {
  char* out = start;
  const float magnitude = std::abs(value);
  char digits[kDigits];
  int exponent = 0;
  if (magnitude > 1e-4f && magnitude < 1e7f) {
    // Without a branch: the signs of a run of numbers are often as good as random.
    *out = '-';
    out += std::signbit(value) ? 1 : 0;
    const Rounded rounded = RoundToDigits(magnitude);
    const std::uint64_t bytes = DigitBytes(rounded.whole);
    // The digits less the character zero: the last one that is not 0 ends what is written.
    const int used = (63 - std::countl_zero(bytes - 0x0030303030303030)) / 8 + 1;
    exponent = rounded.exponent;
    if (exponent >= 0 && exponent < kDigits) {
      // d.dddddd to dddddd.d, or a whole number with its zeros.
      const int beforePoint = exponent + 1;
      if (used <= beforePoint)
        return static_cast<std::size_t>(StoreWord(out, bytes) + beforePoint - start);
      const std::uint64_t low = (std::uint64_t{1} << (8 * beforePoint)) - 1;
      const std::uint64_t point = std::uint64_t{'.'} << (8 * beforePoint);
      StoreWord(out, (bytes & low) | point | ((bytes & ~low) << 8));
      return static_cast<std::size_t>(out + used + 1 - start);
    }
    if (exponent < 0) {
      // 0.dddd down to 0.000ddd.
      StoreWord(out, 0x3030303030302E30);  // "0.000000"
      return static_cast<std::size_t>(StoreWord(out + 1 - exponent, bytes) + used - start);
    }
    std::memcpy(digits, &bytes, kDigits);  // rounded up to 1E+07
  } else {
    if (value == 0 || !std::isfinite(value)) {
      const std::string_view word = value == 0          ? "0"
                                    : std::isnan(value) ? "NaN"
                                    : value > 0         ? "Infinity"
                                                        : "-Infinity";
      std::memcpy(start, word.data(), word.size());
      return word.size();
    }
    if (value < 0) *out++ = '-';
    exponent = ToDecimal(magnitude, digits);
  }

  int used = kDigits;
  while (digits[used - 1] == '0') --used;
  const bool fixed = exponent >= kLowestFixedExponent && exponent < kDigits;
  const int beforePoint = fixed ? exponent + 1 : 1;
  int next = 0;
  if (beforePoint <= 0) *out++ = '0';
  while (next < beforePoint) *out++ = digits[next++];
  if (next < used) *out++ = '.';
  for (int zero = beforePoint; zero < 0; ++zero) *out++ = '0';
  while (next < used) *out++ = digits[next++];
  if (!fixed) {
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    *out++ = static_cast<char>('0' + std::abs(exponent) / 10);
    *out++ = static_cast<char>('0' + std::abs(exponent) % 10);
  }
  return static_cast<std::size_t>(out - start);
}

std::string_view FormatFloat(float value, Buffer& buffer) {
  return {buffer.data(), WriteFloat(value, buffer.data())};
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
  return ParseInteger<std::int32_t>(text);
}

std::optional<std::uint32_t> ParseUInt(std::string_view text) {
  return ParseInteger<std::uint32_t>(text);
}

namespace {

/// The sign bit set on a float without a branch: the signs of a run of numbers are often as good
/// as random.
float WithSign(float magnitude, bool negative) {
  return std::bit_cast<float>(std::bit_cast<std::uint32_t>(magnitude) |
                              (static_cast<std::uint32_t>(negative) << 31));
}

[[gnu::noinline]] std::optional<float> ParseFloatInFull(std::string_view text) {
  const bool negative = TakeSign(text);
  if (const std::optional<float> value = ParseShortDecimal(text)) return WithSign(*value, negative);
  float value = 0;
  if (!text.empty() && (IsDigit(text.front()) || text.front() == '.')) {
    if (!ParseNumber(text, value)) return std::nullopt;
  } else if (text == "Infinity") {
    value = std::numeric_limits<float>::infinity();
  } else if (text == "NaN") {
    value = std::numeric_limits<float>::quiet_NaN();
  } else {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace

namespace {

/// The short decimals that `ParseShortDecimal` takes, with a minus before them at most, in one pass
/// over the digits. False for any other text, which `ParseFloatInFull` takes.
[[gnu::always_inline]] inline bool ParseBareDecimal(std::string_view text, float& value) {
  constexpr std::size_t kLongest = 19;  // digits whose whole stays exact in 64 bits
  if (!IsBare(text) || text.size() > kLongest) return false;
  const char* at = text.data();
  const char* const end = at + text.size();
  const bool negative = *at == '-';
  at += negative ? 1 : 0;
  std::uint64_t whole = 0;
  const char* const first = at;
  for (; at != end && IsDigit(*at); ++at) whole = whole * 10 + static_cast<unsigned>(*at - '0');
  std::size_t digits = static_cast<std::size_t>(at - first);
  std::size_t decimals = 0;
  if (at != end && *at == '.') {
    const char* const point = ++at;
    for (; at != end && IsDigit(*at); ++at) whole = whole * 10 + static_cast<unsigned>(*at - '0');
    decimals = static_cast<std::size_t>(at - point);
    digits += decimals;
  }
  // Seven significant digits at most: a whole below 10^7, whatever the zeros before them.
  if (at != end || digits == 0 || whole >= 10'000'000 || decimals > 10) return false;
  static constexpr float kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
  value =
      WithSign(static_cast<float>(static_cast<std::uint32_t>(whole)) / kPowers[decimals], negative);
  return true;
}

}  // namespace

std::optional<float> ParseFloat(std::string_view text) {
  if (float value; ParseBareDecimal(text, value)) return value;
  return ParseFloatInFull(text);
}

std::int32_t ParseIntOr(std::string_view text, std::int32_t fallback) {
  return ParseIntegerOr<std::int32_t>(text, fallback);
}

std::uint32_t ParseUIntOr(std::string_view text, std::uint32_t fallback) {
  return ParseIntegerOr<std::uint32_t>(text, fallback);
}

float ParseFloatOr(std::string_view text, float fallback) {
  if (float value; ParseBareDecimal(text, value)) return value;
  return ParseFloatInFull(text).value_or(fallback);
}

}  // namespace morvaine::cfg_numbers
