#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "utilities/display_name.h"

namespace morvaine::BwUtils {

/// One value of the array form of `F`, in its own text form. A number also obeys the format part
/// of its placeholder: "{0:0.00}", "{0:F2}", "{0:D3}" or "{0:X2}".
struct FormatArgument {
  template <class T>
  requires(!std::same_as<T, FormatArgument>) FormatArgument(const T& value) : text(TextOf(value)) {
    if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>) {
      number = static_cast<double>(value);
    }
  }

  std::string text;
  std::optional<double> number;
};

/// Fills the numbered placeholders of `format` ("{0}", "{1,-8}"; "{{" and "}}" stand for braces).
/// Never throws: a malformed format gives "!Bad format: " and the format, so that the mistake shows
/// where the message would have.
std::string F(std::string_view format, std::span<const FormatArgument> arguments);

/// The short name of a type; a null type is a failure.
std::string F(std::string_view format, const TypeInfo* type);
std::string F(std::string_view format, const TypeInfo& type);

namespace detail {
std::string BadFormat(std::string_view format);
std::string Fill(std::string_view format, std::span<const FormatArgument> arguments,
                 bool quoteArguments);
}  // namespace detail

/// Up to three arguments are shown by their display names (`GetNameForInspector`), more than three
/// by their own text forms. After a failure one argument, or two texts, follow the format.
template <class... Args>
requires(!(sizeof...(Args) == 1 &&
           ((std::convertible_to<const Args&, std::span<const FormatArgument>> ||
             std::convertible_to<const Args&, const TypeInfo*>)&&...))) std::string
    F(std::string_view format, const Args&... args) {
  constexpr std::size_t kCount = sizeof...(Args);
  try {
    if constexpr (kCount == 0) {
      return detail::Fill(format, {}, false);
    } else if constexpr (kCount <= 3) {
      const FormatArgument names[] = {GetNameForInspector(args)...};
      return detail::Fill(format, names, kCount == 1 || (kCount == 2 && (TextLike<Args> && ...)));
    } else {
      const FormatArgument values[] = {args...};
      return detail::Fill(format, values, false);
    }
  } catch (...) {
    return detail::BadFormat(format);
  }
}

/// A number after a pattern: "0" and "#" digits around an optional point ("0.00", "0.##"), or "F",
/// "D" or "X" and a digit count. Halves round away from zero. Another pattern gives the plain text.
std::string FormatNumber(double value, std::string_view pattern);

/// "3 Mb": whole mebibytes, rounded toward zero.
std::string ToMegabytes(std::int64_t bytes);

}  // namespace morvaine::BwUtils
