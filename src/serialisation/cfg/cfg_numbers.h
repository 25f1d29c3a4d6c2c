#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

/// The text forms of numbers in Cfg. None of them depends on the locale.
namespace morvaine::cfg_numbers {

/// Room for the longest float or integer text.
using Buffer = std::array<char, 24>;

/// At most 7 significant digits: "0.1", "1234567", "1.234568E+07", "1E-05", "NaN", "-Infinity".
/// The result points into `buffer` or at a literal.
std::string_view FormatFloat(float value, Buffer& buffer);
/// The same text written at `out`, where it may use the room of a whole `Buffer`; returns its
/// length, at most 16.
std::size_t WriteFloat(float value, char* out);

/// These accept white space around the number and a leading sign, and give nothing for any other
/// text or for a number out of range.
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::uint32_t> ParseUInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// The same, with `fallback` for text that gives nothing: a plain number, which the caller need not
/// take apart, in the readers of every record.
std::int32_t ParseIntOr(std::string_view text, std::int32_t fallback);
std::uint32_t ParseUIntOr(std::string_view text, std::uint32_t fallback);
float ParseFloatOr(std::string_view text, float fallback);

}  // namespace morvaine::cfg_numbers
