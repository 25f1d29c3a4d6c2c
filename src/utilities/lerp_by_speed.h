#pragma once

#include "engine/math/vector.h"

/// Moves values toward their targets at a speed, one frame at a time. This is the part that the
/// utilities themselves need; the animation library adds the other kinds of value.
namespace morvaine::LerpUtils {

/// The share of `dist` that `speed` (a second) covers in this frame, from 0 to 1.
float SpeedToPortion(float speed, float dist);

/// False, and no change, when `from` is at `to` already.
bool IsLerpingBySpeed(Vec2& from, Vec2 to, float speed);

}  // namespace morvaine::LerpUtils
