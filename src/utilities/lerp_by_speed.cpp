/*
 * Moves a point by an interpolation share that each call works out again from the distance left.
 */
#include "utilities/lerp_by_speed.h"

#include <cmath>

#include "engine/core/time.h"

namespace morvaine::LerpUtils {

float SpeedToPortion(float speed, float dist) {
  constexpr float kNoDistance = 1.4e-44f;
  // A delta of 0.1, speed 30 and distance 10 give 0.3; no distance gives 1, which avoids dividing
  // by zero.
  return std::abs(dist) > kNoDistance ? Clamp01(Time::Delta() * speed / std::abs(dist)) : 1;
}

bool IsLerpingBySpeed(Vec2& from, Vec2 to, float speed) {
  if (Approximately(from, to)) return false;
  from = Lerp(from, to, SpeedToPortion(speed, glm::distance(from, to)));
  return true;
}

}  // namespace morvaine::LerpUtils
