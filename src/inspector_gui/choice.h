#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "inspector_gui/caption.h"
#include "inspector_gui/labels.h"
#include "inspector_gui/state.h"

/// Choosing one of several texts, and the editors of enumerations that stand on it.
namespace morvaine::krin {

/// The core of every selection: a foldout that shows `from[no]` ("..." if there is none) and, when
/// open, a button for each of the others. True when one is chosen.
Result select(int& no, std::span<const std::string> from);

/// The game has no editor for flags, and says so.
Result selectFlags(int& flags, std::span<const std::string> bitNames);

struct EnumOption {
  int value = 0;
  std::string name;
};

/// A selection among `options`. A value that none of them has shows as "...".
Result editEnum(int& current, std::span<const EnumOption> options);

/// The names of the single-bit members, by bit position.
std::vector<std::string> FlagNames(std::span<const EnumOption> members);

/// The members of `E` in declaration order, or those with the given values.
template <NamedEnum E>
std::vector<EnumOption> EnumOptions() {
  std::vector<EnumOption> options;
  for (const auto& [name, value] : EnumTableOf(E{}).Entries()) {
    options.push_back({value, std::string(name)});
  }
  return options;
}
template <NamedEnum E>
std::vector<EnumOption> EnumOptions(std::span<const int> values) {
  std::vector<EnumOption> options;
  for (int value : values) options.push_back({value, EnumName(static_cast<E>(value))});
  return options;
}

/// Offers all members, or only `EnumOptions<E>(values)`.
template <NamedEnum E>
Result editEnum(E& value, std::span<const EnumOption> options = EnumOptions<E>()) {
  int number = static_cast<int>(value);
  if (!editEnum(number, options)) return false;
  value = static_cast<E>(number);
  return true;
}
template <NamedEnum E>
Result editEnum(const Caption& label, E& value,
                std::span<const EnumOption> options = EnumOptions<E>()) {
  write(label);
  return editEnum(value, options);
}
Result editEnum(const Caption& label, int& current, std::span<const EnumOption> options);

template <NamedEnum E>
Result editEnumFlags(E& value) {
  int flags = static_cast<int>(value);
  if (!selectFlags(flags, FlagNames(EnumOptions<E>()))) return false;
  value = static_cast<E>(flags);
  return true;
}
template <NamedEnum E>
Result editEnumFlags(const Caption& label, E& value) {
  write(label);
  return editEnumFlags(value);
}

}  // namespace morvaine::krin
