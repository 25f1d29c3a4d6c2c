/*
 * Builds, converts, compares and blends rotations, and makes direction pairs perpendicular, with a
 * fixed fallback where the input gives no direction. Angles are degrees at the interface and
 * radians inside. FromEuler composes its turns from AngleAxis and ToEuler reads the same order
 * back out of matrix entries, so the two must change together.
 */
#include "engine/math/vector.h"

namespace morvaine {

Quat Normalized(const Quat& rotation) {
  const float length = glm::length(rotation);
  return length < 1e-20f ? Quat() : rotation / length;
}

void OrthoNormalize(Vec3& normal, Vec3& tangent) {
  normal = Normalized(normal);
  if (normal == Vec3(0)) normal = kUp;
  // Takes away the tangent's share along the normal. With normal (0, 1, 0) and tangent (3, 4, 0)
  // the dot product is 4, which leaves (3, 0, 0) and then (1, 0, 0).
  tangent = Normalized(tangent - normal * glm::dot(normal, tangent));
  if (tangent != Vec3(0)) return;
  // Any perpendicular will do: take the one from the axis least along the normal.
  const Vec3 magnitude = glm::abs(normal);
  const Vec3 axis = magnitude.x <= magnitude.y && magnitude.x <= magnitude.z ? kRight
                    : magnitude.y <= magnitude.z                             ? kUp
                                                                             : kForward;
  // The smallest component of a unit normal is at most about 0.577, so this axis is never parallel
  // to it and the remainder can be normalised.
  tangent = Normalized(axis - normal * glm::dot(normal, axis));
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat FromEuler(const Vec3& degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::mat3 m = glm::mat3_cast(Normalized(rotation));
  // Rounding can push the entry just past 1, where asin would give NaN.
  const float sine = Clamp(-m[2][1], -1.0f, 1.0f);
  Vec3 radians(std::asin(sine), 0, 0);
  if (std::abs(sine) < 0.999999f) {
    radians.y = std::atan2(m[2][0], m[2][2]);
    radians.z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down, y and z turn about the same axis: give it all to y.
    radians.y = std::atan2(-m[0][2], m[0][0]);
  }
  // Turns -90 into 270, but -0.00005 into 0.00005 rather than a value just under 360.
  const auto wrap = [](float angle) {
    const float degrees = angle * kRadToDeg;
    return degrees < -1e-4f ? degrees + 360 : std::abs(degrees);
  };
  return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  // With `up` along z the cross product vanishes, so x becomes +x less its part along z. That
  // vanishes too when z lies along the x axis, which leaves the last fallback.
  if (x == Vec3(0)) x = Normalized(glm::cross(z, glm::cross(kRight, z)));
  if (x == Vec3(0)) x = glm::cross(kUp, z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(const Quat& a, const Quat& b) {
  // The arc cosine of the dot product would lose small angles to rounding.
  const Quat difference = glm::conjugate(Normalized(a)) * Normalized(b);
  const float sine = glm::length(Vec3(difference.x, difference.y, difference.z));
  return sine < 1e-6f ? 0 : 2 * std::atan2(sine, std::abs(difference.w)) * kRadToDeg;
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
  if (t >= 1) return Normalized(to);
  t = Clamp01(t);
  // A rotation and its negation turn alike, so a negative dot product means the long way round;
  // negating the share of `to` takes the short one.
  return Normalized(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Mat4 Trs(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

}  // namespace morvaine
