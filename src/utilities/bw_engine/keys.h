#pragma once

#include "engine/platform/input.h"

namespace morvaine::BwEngine {

/// Whether the key went down, or up, in this frame.
inline bool IsDown(Key key) { return Input::WentDown(key); }
inline bool IsUp(Key key) { return Input::WentUp(key); }

/// The lowest digit of the main row that went down in this frame, or -1.
inline int NumericKeyDown() {
  for (int digit = 0; digit <= 9; ++digit) {
    if (IsDown(static_cast<Key>(static_cast<int>(Key::Digit0) + digit))) return digit;
  }
  return -1;
}

}  // namespace morvaine::BwEngine
