#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace morvaine {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

/// Unlike `std::clamp`, defined for `min > max`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
  return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// Interpolates numbers, vectors and colours. `t` is clamped, and 1 gives exactly `to`.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return t >= 1 ? to : from + (to - from) * Clamp01(t);
}

/// +1 for zero too.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

/// Truncates toward zero. Saturates where a plain cast is undefined; NaN gives 0.
constexpr int32_t ToInt32(double value) {
  if (value != value) return 0;
  return static_cast<int32_t>(Clamp<double>(value, INT32_MIN, INT32_MAX));
}

/// Ties go to the even neighbour.
inline int32_t RoundToInt(double value) { return ToInt32(std::nearbyint(value)); }
inline int32_t FloorToInt(double value) { return ToInt32(std::floor(value)); }

/// The power of two nearest to `value`; ties go to the larger. 1 for anything below 2, 0 included;
/// 2^30 for anything above it.
constexpr int32_t ClosestPowerOfTwo(int32_t value) {
  if (value < 2) return 1;
  if (value >= 1 << 30) return 1 << 30;
  int32_t lower = 1;
  while (lower <= value / 2) lower *= 2;
  return value - lower < 2 * lower - value ? lower : 2 * lower;
}
constexpr bool IsPowerOfTwo(int32_t value) { return value > 0 && (value & (value - 1)) == 0; }

/// Equal to within a millionth of the larger magnitude.
inline bool Approximately(float a, float b) {
  return std::abs(a - b) <= 1e-6f * std::fmax(std::abs(a), std::abs(b));
}

}  // namespace morvaine
