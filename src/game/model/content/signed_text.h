/*
 * Prefixes positive integers with a plus; std::to_string supplies the minus itself.
 */
#pragma once

#include <string>

namespace morvaine::MorvaineCombatExtensions {

/// "+5", "0" or "-3".
inline std::string ToSignedString(int value) {
  return (value > 0 ? "+" : "") + std::to_string(value);
}

}  // namespace morvaine::MorvaineCombatExtensions
