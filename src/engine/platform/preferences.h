#pragma once

#include <cstdint>
#include <string_view>

/// Small values that last between runs, in one file of the persistent folder. A file that cannot
/// be read or written is logged, and the values then last for this run.
namespace morvaine::Preferences {

int32_t GetInt(std::string_view key, int32_t fallback = 0);
void SetInt(std::string_view key, int32_t value);

}  // namespace morvaine::Preferences
