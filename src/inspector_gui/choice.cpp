/*
 * Draws the foldout selection by index and builds the enum editor on it, by translating values to
 * positions and back.
 */
#include "inspector_gui/choice.h"

#include <fmt/core.h>

#include "inspector_gui/buttons.h"
#include "inspector_gui/sections.h"

namespace morvaine::krin {

Result select(int& no, std::span<const std::string> from) {
  const int count = static_cast<int>(from.size());
  if (count > 0 && foldout(no >= 0 && no < count ? from[no] : "...")) {
    if (count > 1) nl();
    for (int i = 0; i < count; ++i) {
      // With three texts and `no` at 1, the buttons read "0: ..." and "2: ...". The line break
      // follows each button, clicked or not.
      if (i == no || !ClickUnFocus(fmt::format("{}: {}", i, from[i])).nl()) continue;
      no = i;
      foldIn();
      return true;
    }
  }
  space();
  return false;
}

Result selectFlags(int& /*flags*/, std::span<const std::string> /*bitNames*/) {
  write("Flags Only in Editor for now");
  return false;
}

Result editEnum(int& current, std::span<const EnumOption> options) {
  // Stays -1 for an unlisted value, which `select` shows as "...". Among options of equal value
  // the last one is shown.
  int index = -1;
  std::vector<std::string> names;
  for (const EnumOption& option : options) {
    if (option.value == current) index = static_cast<int>(names.size());
    names.push_back(option.name);
  }
  if (!select(index, names)) return false;
  current = options[index].value;
  return true;
}

Result editEnum(const Caption& label, int& current, std::span<const EnumOption> options) {
  write(label);
  return editEnum(current, options);
}

std::vector<std::string> FlagNames(std::span<const EnumOption> members) {
  constexpr int kHighestBit = 30;
  std::vector<std::string> names(1);
  int bit = 0;
  for (const EnumOption& member : members) {
    while (bit < kHighestBit && (1 << bit) < member.value) ++bit;
    // For A=1, B=2, AB=3, C=4 the result is A, B, C: AB moves `bit` to 2 and leaves that name
    // empty until C fills it. `bit` only rises, so the values must ascend.
    names.resize(bit + 1);
    if (member.value == 1 << bit) names[bit] = member.name;
  }
  return names;
}

}  // namespace morvaine::krin
