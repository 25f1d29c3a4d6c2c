#pragma once

#include <algorithm>
#include <concepts>
#include <iterator>
#include <span>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/vector.h"

/// Small numeric and geometric functions. Colour channels and masks are in color_mask.h.
namespace morvaine::BwMath {

// Scalars

/// Eases from 0 at `edge0` to 1 at `edge1`; the edges may come in either order.
float SmoothStep(float edge0, float edge1, float x);

constexpr double Clamp(double value, double min, double max) {
  return value < min ? min : (value > max ? max : value);
}
constexpr double Clamp01(double value) { return Clamp(value, 0, 1); }

template <std::floating_point T>
constexpr T Seconds_To_Miliseconds(T seconds) {
  return seconds * 1000;
}
template <std::floating_point T>
constexpr T Miliseconds_To_Seconds(T miliseconds) {
  return miliseconds * static_cast<T>(0.001);
}

/// Clamps an index into a collection, `min` winning over the upper end. False, and no change, for
/// an empty collection.
template <class Collection>
bool ClampIndexToCount(const Collection& collection, int& index, int min = 0) {
  if (std::empty(collection)) return false;
  index = std::max(min, std::min(index, static_cast<int>(std::size(collection)) - 1));
  return true;
}

/// Whether the bit with a number from 0 to 30 is set.
constexpr bool HasFlag(int mask, int bitNumber) {
  return bitNumber >= 0 && bitNumber <= 30 && (mask & (1 << bitNumber)) != 0;
}

// Vectors

/// Wraps each component into [0, 1).
Vec2 To01Space(Vec2 v);
Vec2 Floor(Vec2 v);
Vec2 Clamp01(Vec2 v);
Vec3 Clamp01(Vec3 v);
Vec4 Clamp01(Vec4 v);
Vec2 Abs(Vec2 v);
Vec3 Abs(Vec3 v);
Vec4 Abs(Vec4 v);

/// Snaps to multiples of `by`, ties to the even multiple.
Vec3 RoundDiv(Vec3 v, int by);

/// A point of the quadratic curve; `portion` is not clamped.
Vec3 BezierCurve(float portion, Vec3 from, Vec3 mid, Vec3 to);

/// Degrees clockwise from the +y axis, in [0, 360).
float Angle(Vec2 v);

/// Turns counter-clockwise.
Vec2 Rotate(Vec2 v, float degrees);
Vec2 Rotate_Radians(Vec2 v, float radians);

/// Zero for a degenerate triangle.
Vec3 GetNormalOfTheTriangle(Vec3 a, Vec3 b, Vec3 c);

/// A running spherical mean; all zero for no rotations.
Quat Avarage(std::span<const Quat> rotations);

// Swizzles and conversions

inline Vec3 XYZ(Vec4 v) { return {v.x, v.y, v.z}; }
inline Vec2 XY(Vec4 v) { return {v.x, v.y}; }
inline Vec2 XY(Vec3 v) { return {v.x, v.y}; }
inline Vec2 YX(Vec2 v) { return {v.y, v.x}; }
inline Vec2 YX(Vec3 v) { return {v.y, v.x}; }
inline Vec2 ZW(Vec4 v) { return {v.z, v.w}; }
inline Vec2 XW(Vec4 v) { return {v.x, v.w}; }
inline Vec2 ZY(Vec4 v) { return {v.z, v.y}; }
inline Vec2 ToVector2(Vec3 v) { return XY(v); }
inline Vec3 ToVector3(Vec2 v, float z = 0) { return {v.x, v.y, z}; }
inline Vec4 ToVector4(const Color& c) { return {c.r, c.g, c.b, c.a}; }
inline Vec4 ToVector4(Vec2 v, float z = 0, float w = 0) { return {v.x, v.y, z, w}; }
inline Vec4 ToVector4(Vec3 v, float w = 0) { return {v.x, v.y, v.z, w}; }
inline Vec4 ToVector4(Vec2 xy, Vec2 zw) { return {xy.x, xy.y, zw.x, zw.y}; }

/// Two corners with `useMinMax`, else position and size.
Vec4 ToVector4(const Rect& rect, bool useMinMax);
Rect ToRect(Vec4 v, bool usingMinMax);

// Picking

/// For a point at the distances `a` and `b` from the ends of a segment of length `c`: whether it
/// lies beyond one end, so that the end is the segment's nearest point.
bool IsAcute(float a, float b, float c);

/// Whether a point at the distances `a` and `b` from the ends of a segment is closer to it than
/// `percision` times its length, `line`.
bool IsPointOnLine(float a, float b, float line, float percision);

/// Whether going from `a` to `b` by way of `point` is a detour shorter than `percision`.
bool IsPointOnLine(Vec3 a, Vec3 b, Vec3 point, float percision);

/// The height of a triangle over `base`. A base too long for the sides is shortened to fit.
float HeronHforBase(float base, float a, float b);

/// False, with a zero `intersection`, for a line parallel to the plane. `lineVec` must have length
/// 1 for the point to lie in the plane.
bool LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal,
                           Vec3 planePoint);

}  // namespace morvaine::BwMath
