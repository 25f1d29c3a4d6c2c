#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvaine::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Reads the character at `position`, which must lie inside the text, and moves past it.
/// A malformed byte reads as `kReplacement` and is skipped alone.
char32_t Next(std::string_view text, size_t& position);

void Append(std::string& text, char32_t character);

/// The length that the text has in UTF-16, counting characters as `Next` reads them.
size_t Utf16Length(std::string_view text);

}  // namespace morvaine::Utf8
