#include "serialisation/cfg/cfg_numbers.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/math/number_text.h"

namespace morvaine::cfg_numbers {
namespace {

constexpr int kDigits = 7;
constexpr int kLowestFixedExponent = -4;
constexpr double kPowersOfTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11};

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void WritePair(char* out, std::uint32_t pair) {
  out[0] = kDigitPairs[2 * pair];
  out[1] = kDigitPairs[2 * pair + 1];
}

/// Rounds a positive, finite float to 7 digits, ties to even, as d.dddddd x 10^exponent: writes
/// the digits and returns the exponent.
int ToDecimal(float magnitude, char (&digits)[kDigits]) {
  if (magnitude > 1e-4f && magnitude < 1e7f) {
    // A float times a power of ten up to 1e11 is exact in a double, so one rounding is enough.
    // floor(log2) times log10(2) is floor(log10) or one less, so one step mends the guess.
    const int binaryExponent =
        static_cast<int>(std::bit_cast<std::uint32_t>(magnitude) >> 23) - 127;
    int shift = kDigits - 1 - ((binaryExponent * 1233) >> 12);
    if (magnitude * kPowersOfTen[shift] >= 1e7) --shift;
    // Adding and taking away 2^52 rounds a smaller positive double to the nearest whole, ties to
    // even, without a call.
    constexpr double kRounder = 4503599627370496.0;
    const double scaled = magnitude * kPowersOfTen[shift];
    auto whole = static_cast<std::uint32_t>((scaled + kRounder) - kRounder);
    if (whole == 10'000'000) {
      whole /= 10;
      --shift;
    }
    const std::uint32_t rest = whole % 1'000'000;
    digits[0] = static_cast<char>('0' + whole / 1'000'000);
    WritePair(digits + 1, rest / 10'000);
    WritePair(digits + 3, rest / 100 % 100);
    WritePair(digits + 5, rest % 100);
    return kDigits - 1 - shift;
  }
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

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  const bool negative = TakeSign(text);
  std::uint32_t magnitude = 0;
  if (!ParseNumber(text, magnitude)) return std::nullopt;
  const std::int64_t value = negative ? -std::int64_t{magnitude} : std::int64_t{magnitude};
  if (!std::in_range<T>(value)) return std::nullopt;
  return static_cast<T>(value);
}

}  // namespace

std::string_view FormatFloat(float value, Buffer& buffer) {
  if (value == 0) return "0";
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

  char digits[kDigits];
  const int exponent = ToDecimal(std::abs(value), digits);
  int used = kDigits;
  while (digits[used - 1] == '0') --used;

  char* out = buffer.data();
  if (value < 0) *out++ = '-';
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
  return {buffer.data(), out};
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
  return ParseInteger<std::int32_t>(text);
}

std::optional<std::uint32_t> ParseUInt(std::string_view text) {
  return ParseInteger<std::uint32_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
  const bool negative = TakeSign(text);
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

}  // namespace morvaine::cfg_numbers
