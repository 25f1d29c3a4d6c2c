#pragma once

#include <cmath>

#include "animation_ui/lerp_utils.h"

/// How far apart two values of each animated type are, and when they count as the same.
namespace morvaine::lerp_measure {

inline bool Same(float a, float b) { return a == b; }
inline bool Same(const Quat& a, const Quat& b) { return glm::dot(a, b) > 0.999999f; }
template <class T>
bool Same(const T& a, const T& b) {
  return Approximately(a, b);
}

inline float Distance(float a, float b) { return std::abs(a - b); }
inline float Distance(const Quat& a, const Quat& b) { return Same(a, b) ? 0 : Angle(a, b); }
inline float Distance(const Color& a, const Color& b) { return LerpUtils::DistanceRgba(a, b); }
template <glm::length_t N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
  return glm::distance(a, b);
}

}  // namespace morvaine::lerp_measure
