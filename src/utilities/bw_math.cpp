/*
 * Implements small scalar, vector and picking helpers that keep no state between calls. The
 * picking tests for a segment can work from distances alone: IsAcute decides whether an end is the
 * nearest point, and HeightOverBase gives the distance where it is not.
 */
#include "utilities/bw_math.h"

#include <cmath>

namespace morvaine::BwMath {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;

// fmod keeps the sign of its input, so -0.25 is lifted to 0.75. The outer fmod brings a sum that
// reaches 1 back down.
float Wrap01(float v) { return std::fmod(std::fmod(v, 1.0f) + 1, 1.0f); }

float HeightOverBase(float base, float a, float b) {
  if (base == 0) return std::min(a, b);
  // Heron's formula with 2 * area / base folded in: sides 5 and 5 over base 6 give s = 8, a
  // product of 576, and 24 / 6 = 4.
  const float s = (a + b + base) / 2;
  // For a point on the base, rounding can push the product just below zero.
  return std::sqrt(std::max(0.0f, 4 * s * (s - a) * (s - b) * (s - base))) / base;
}

}  // namespace

float SmoothStep(float edge0, float edge1, float x) {
  const float along = (x - edge0) / (edge1 - edge0);
  // Equal edges with x on them make a NaN, which fails this test and gives 0.
  const float t = along > 0 ? std::min(along, 1.0f) : 0;
  return t * t * (3 - 2 * t);
}

Vec2 To01Space(Vec2 v) { return {Wrap01(v.x), Wrap01(v.y)}; }
Vec2 Floor(Vec2 v) { return glm::floor(v); }
Vec2 Clamp01(Vec2 v) { return glm::clamp(v, 0.0f, 1.0f); }
Vec3 Clamp01(Vec3 v) { return glm::clamp(v, 0.0f, 1.0f); }
Vec4 Clamp01(Vec4 v) { return glm::clamp(v, 0.0f, 1.0f); }
Vec2 Abs(Vec2 v) { return glm::abs(v); }
Vec3 Abs(Vec3 v) { return glm::abs(v); }
Vec4 Abs(Vec4 v) { return glm::abs(v); }

Vec3 RoundDiv(Vec3 v, int by) {
  const auto step = static_cast<float>(by);
  return Vec3(std::nearbyint(v.x / step), std::nearbyint(v.y / step), std::nearbyint(v.z / step)) *
         step;
}

Vec3 BezierCurve(float portion, Vec3 from, Vec3 mid, Vec3 to) {
  const Vec3 p = from + (mid - from) * portion;
  const Vec3 q = mid + (to - mid) * portion;
  return p + (q - p) * portion;
}

float Angle(Vec2 v) {
  // The swapped arguments measure from +y: (-1, 0) gives -90, then 270. fmod turns a tiny negative
  // angle that rounds up to 360 into 0.
  const float degrees = std::atan2(v.x, v.y) * kDegreesPerRadian;
  return degrees < 0 ? std::fmod(degrees + 360, 360.0f) : degrees;
}

Vec2 Rotate(Vec2 v, float degrees) { return Rotate_Radians(v, degrees * kRadiansPerDegree); }

Vec2 Rotate_Radians(Vec2 v, float radians) {
  const float sin = std::sin(radians);
  const float cos = std::cos(radians);
  return {cos * v.x - sin * v.y, cos * v.y + sin * v.x};
}

Vec3 GetNormalOfTheTriangle(Vec3 a, Vec3 b, Vec3 c) { return Normalized(glm::cross(b - a, c - a)); }

Quat Avarage(std::span<const Quat> rotations) {
  Quat mean(0, 0, 0, 0);
  float count = 0;
  for (const Quat& rotation : rotations) {
    ++count;
    // The nth rotation gets the weight 1/n, so that each has an equal share. The first is copied,
    // because slerp needs a rotation to start from.
    mean = count == 1 ? rotation : glm::slerp(mean, rotation, 1 / count);
  }
  return mean;
}

Vec4 ToVector4(const Rect& rect, bool useMinMax) {
  if (useMinMax) return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
  return {rect.x, rect.y, rect.width, rect.height};
}

Rect ToRect(Vec4 v, bool usingMinMax) {
  return usingMinMax ? Rect{v.x, v.y, v.z - v.x, v.w - v.y} : Rect{v.x, v.y, v.z, v.w};
}

bool IsAcute(float a, float b, float c) {
  const float longest = std::max(a, b);
  const float shortest = std::min(a, b);
  // Beyond an end, the angle at that end is obtuse: distances 5 and 3 with c = 3 give 25 > 9 + 9.
  return c == 0 || longest * longest > shortest * shortest + c * c;
}

bool IsPointOnLine(float a, float b, float line, float percision) {
  const float distance = IsAcute(a, b, line) ? std::min(a, b) : HeightOverBase(line, a, b);
  return distance < line * percision;
}

bool IsPointOnLine(Vec3 a, Vec3 b, Vec3 point, float percision) {
  const float line = glm::distance(a, b);
  const float toA = glm::distance(point, a);
  const float toB = glm::distance(point, b);
  return line > toA && line > toB && toA + toB < line + percision;
}

float HeronHforBase(float base, float a, float b) {
  // Sides 3 and 4 cannot span a base of 10, so they are measured over 7 * 0.98 = 6.86.
  return HeightOverBase(a + b < base ? (a + b) * 0.98f : base, a, b);
}

bool LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal,
                           Vec3 planePoint) {
  const float approach = glm::dot(lineVec, planeNormal);
  // Written as a negation so that a NaN product is also answered with false.
  if (!(std::abs(approach) > 0)) {
    intersection = Vec3(0);
    return false;
  }
  const float distance = glm::dot(planePoint - linePoint, planeNormal) / approach;
  intersection = linePoint + Normalized(lineVec) * distance;
  return true;
}

}  // namespace morvaine::BwMath
