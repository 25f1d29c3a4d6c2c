#pragma once

#include <charconv>
#include <concepts>
#include <string_view>
#include <system_error>

namespace morvaine {

/// Reads the number that the whole text spells, never by the locale: no blanks around it and no
/// "+". Returns whether there was one that fits `T`; otherwise leaves `value` as it was. An integer
/// may be given in another base.
template <class T>
requires std::integral<T> || std::floating_point<T>
bool ParseNumber(std::string_view text, T& value, int base = 10) {
  T parsed{};
  std::from_chars_result result;
  if constexpr (std::integral<T>) {
    result = std::from_chars(text.data(), text.data() + text.size(), parsed, base);
  } else {
    result = std::from_chars(text.data(), text.data() + text.size(), parsed);
  }
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

}  // namespace morvaine
