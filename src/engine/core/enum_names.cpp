/*
 * Looks up enumeration names and numbers by linear search, in entries cut from the macro's
 * stringised argument list.
 */
#include "engine/core/enum_names.h"

#include <algorithm>

namespace morvaine {

// From "Open, Closed" the first call takes "Open" and leaves ", Closed" for the next.
std::string_view EnumTable::TakeName(std::string_view& names) {
  names.remove_prefix(std::min(names.find_first_not_of(", "), names.size()));
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(name.size());
  return name;
}

std::string EnumTable::NameOf(int32_t value) const {
  // Of two names for one number, the first listed wins.
  const auto found = std::ranges::find(entries_, value, &Entry::value);
  return found == entries_.end() ? std::to_string(value) : std::string(found->name);
}

std::optional<int32_t> EnumTable::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::name);
  return found == entries_.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace morvaine
