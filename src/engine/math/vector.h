#pragma once

// Space is left-handed with y up. Vectors start at zero, rotations and matrices at identity.
// `==` is exact; `Approximately` is the tolerant test.

#include <bit>
#include <cstdint>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/scalar.h"

namespace morvaine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
/// Note that the constructor takes (w, x, y, z).
using Quat = glm::quat;
/// Indexed as `[column][row]`.
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

template <glm::length_t N>
float SqrLength(const glm::vec<N, float>& v) {
  return glm::dot(v, v);
}

/// Zero for a vector shorter than 1e-5.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
  const float length = glm::length(v);
  return length < 1e-5f ? glm::vec<N, float>(0) : v / length;
}

/// Less than 1e-5 apart.
template <glm::length_t N>
bool Approximately(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
  return SqrLength(a - b) < 9.9999994e-11f;
}

/// Whether each component keeps its exact bits: a NaN equals itself, and -0 differs from +0.
/// Always inline: the walks over the elements of a mesh ask it of every element.
template <glm::length_t N>
[[gnu::always_inline]] inline bool SameBits(const glm::vec<N, float>& a,
                                            const glm::vec<N, float>& b) {
  for (glm::length_t i = 0; i < N; ++i) {
    if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i])) return false;
  }
  return true;
}

/// Identity for an all-zero rotation.
Quat Normalized(const Quat& rotation);

/// Turns about z, then x, then y, by degrees.
Quat FromEuler(const Vec3& degrees);
/// The inverse of `FromEuler`, each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// Turns +z toward `forward`. Identity for a zero direction; safe along `up`.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
/// In degrees, 0 to 180.
float Angle(const Quat& a, const Quat& b);
/// Goes the short way and normalises; `t` is clamped.
Quat Lerp(const Quat& from, const Quat& to, float t);

/// Scales, then rotates, then moves.
Mat4 Trs(const Vec3& position, const Quat& rotation, const Vec3& scale);

/// Applies an affine matrix to a point.
inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) {
  return Vec3(matrix * Vec4(point, 1));
}
/// Applies an affine matrix to a direction, which the translation does not move.
inline Vec3 TransformDirection(const Mat4& matrix, const Vec3& direction) {
  return Vec3(matrix * Vec4(direction, 0));
}

/// Gram-Schmidt: normalises `normal`, then makes `tangent` perpendicular to it and normalises that.
/// A zero normal becomes +y; a zero tangent, or one along the normal, becomes a perpendicular of
/// the normal's own choosing. Never leaves NaN or a zero vector.
void OrthoNormalize(Vec3& normal, Vec3& tangent);

}  // namespace morvaine
