#pragma once

// Plays the game's fights by the pointer alone, for tests and benchmarks.

#include "driver/driver.h"

namespace morvaine::test {

/// Taps whatever the game is waiting for, if anything, and lets a moment pass.
inline void PressOn(Driver& player) {
  for (const char* next : {"Pop-up/Close", "Tutorials/Underlay", "Result/Continue", "Select",
                           "Target", "Combat/Battle", "Prototype combat/Next turn"}) {
    if (!player.Sees(next)) continue;
    player.Tap(next);
    break;
  }
  player.Wait(0.25f);
}

/// Presses on until `done` holds. Throws after an hour of game time.
inline void PressOnUntil(Driver& player, const std::function<bool()>& done) {
  for (int steps = 0; !done(); ++steps) {
    if (steps > 4 * 3600) player.Until("the game to go on", done, 0);
    PressOn(player);
  }
}

inline void PressOnUntil(Driver& player, std::string_view seen) {
  PressOnUntil(player, [&] { return player.Sees(seen); });
}

}  // namespace morvaine::test
