#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Gives an enumeration its names. Put it in the enumeration's namespace, outside any class:
///
///     MORVAINE_ENUM_NAMES(Door::State, Open, Closed);
#define MORVAINE_ENUM_NAMES(Type, ...) MORVAINE_ENUM_NAMES_EXPANDED(Type, __VA_ARGS__)
#define MORVAINE_ENUM_NAMES_EXPANDED(Type, ...)                                         \
  [[maybe_unused]] inline const ::morvaine::EnumTable& EnumTableOf(Type) {              \
    using enum Type;                                                                    \
    static const ::morvaine::EnumTable table(#__VA_ARGS__,                              \
                                             std::initializer_list<Type>{__VA_ARGS__}); \
    return table;                                                                       \
  }                                                                                     \
  static_assert(true)

namespace morvaine {

/// The names and numbers of one enumeration, in the order in which they were listed.
class EnumTable {
 public:
  struct Entry {
    std::string_view name;
    int32_t value;
  };

  template <class E>
  EnumTable(std::string_view names, std::initializer_list<E> values) {
    for (const E value : values) entries_.push_back({TakeName(names), static_cast<int32_t>(value)});
  }

  const std::vector<Entry>& Entries() const { return entries_; }
  /// The decimal number for a value that has no name.
  std::string NameOf(int32_t value) const;
  std::optional<int32_t> ValueOf(std::string_view name) const;

 private:
  static std::string_view TakeName(std::string_view& names);

  std::vector<Entry> entries_;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumTableOf(value);
};

template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTableOf(value).NameOf(static_cast<int32_t>(value));
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& entry : EnumTableOf(E{}).Entries())
    values.push_back(static_cast<E>(entry.value));
  return values;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = EnumTableOf(E{}).ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace morvaine
