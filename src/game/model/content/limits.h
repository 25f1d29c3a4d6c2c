#pragma once

#include <algorithm>
#include <cstdint>

#include "serialisation/import/json_fields.h"

/// The ranges within which downloaded and stored numbers must lie. They keep lists small and sums
/// far from overflow, and the game's own arithmetic stays inside them, so it can read what it
/// wrote.
namespace morvaine::limits {

/// The screens have this many sockets for either side.
inline constexpr int kMaxModules = 4;
inline constexpr int kMaxActions = 2;
inline constexpr int kMaxEncounters = 7;
inline constexpr int kMaxId = 9999;
/// Of health, prices, rewards, effect values, chances and turns.
inline constexpr int kMaxAmount = 1'000'000;
/// Of cash, counters and anything else that accumulates.
inline constexpr int kMaxTotal = 1'000'000'000;

inline constexpr JsonLimits kId{-1, kMaxId};
inline constexpr JsonLimits kAmount{0, kMaxAmount};
inline constexpr JsonLimits kSignedAmount{-kMaxAmount, kMaxAmount};
inline constexpr JsonLimits kTotal{0, kMaxTotal};
inline constexpr JsonLimits kModuleCount{0, kMaxModules};
inline constexpr JsonLimits kModuleList{.maxCount = kMaxModules};
/// A list with an element for each id.
inline constexpr JsonLimits kListById{0, kMaxTotal, kMaxId + 1};

/// A sum that stops at `kMaxTotal` on either side of zero.
constexpr int Add(std::int64_t a, std::int64_t b) {
  return static_cast<int>(std::clamp<std::int64_t>(a + b, -kMaxTotal, kMaxTotal));
}

}  // namespace morvaine::limits
