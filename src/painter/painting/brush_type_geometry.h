#pragma once

// Angles of the painter camera's plane, shared by the brush types. Counter-clockwise is positive.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/vector.h"

namespace morvaine::BrushTypes {

/// The unsigned angle in degrees, 0 when either vector has no length.
inline float AngleBetween(Vec2 from, Vec2 to) {
  const float lengths = glm::length(from) * glm::length(to);
  if (lengths < 1e-15f) return 0;
  const float cosine = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
  return std::acos(cosine) * 180 / std::numbers::pi_v<float>;
}

/// The angle in degrees from `from` to `to`, counter-clockwise positive.
inline float SignedAngle(Vec2 from, Vec2 to) {
  const float angle = AngleBetween(from, to);
  return from.x * to.y - from.y * to.x < 0 ? -angle : angle;
}

/// From one angle toward another by a portion, the shorter way round.
inline float LerpAngle(float from, float to, float portion) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta < 0) delta += 360;
  if (delta > 180) delta -= 360;
  return from + delta * std::clamp(portion, 0.0f, 1.0f);
}

}  // namespace morvaine::BrushTypes
