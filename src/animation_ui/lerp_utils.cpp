/*
 * Turns a speed into a share of the remaining distance for this frame and applies it to numbers,
 * vectors, rotations, colours and components. The plain float, vector and rotation forms go
 * through Step, which measures the distance with lerp_measure, while doubles, angles and the
 * direction-first move do their own arithmetic. The share is worked out again from the current
 * value at each call, so a caller keeps nothing but the value.
 */
#include "animation_ui/lerp_utils.h"

#include <cmath>

#include "animation_ui/lerp_measure.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/line_renderer.h"

namespace morvaine::LerpUtils {
namespace {

template <class T>
T Step(const T& from, const T& to, float speed, float& portion) {
  portion = SpeedToPortion(speed, lerp_measure::Distance(from, to));
  return morvaine::Lerp(from, to, portion);
}

template <class T>
T Step(const T& from, const T& to, float speed) {
  float portion = 1;
  return Step(from, to, speed, portion);
}

template <class T>
bool StepInPlace(T& from, const T& to, float speed) {
  if (lerp_measure::Same(from, to)) return false;
  from = Step(from, to, speed);
  return true;
}

}  // namespace

bool SpeedToMinPortion(float speed, float dist, float& portion) {
  const float own = SpeedToPortion(speed, dist);
  // A value with some way to go counts even if its speed covers it all in this frame. At distance
  // 0.2 with both portions at 1 the result is true, so BaseLerp::Portion registers the value and
  // LerpAndReset will move it.
  if (own >= portion) return dist != 0 && portion >= 1;
  portion = own;
  return true;
}

bool SpeedToMinPortion(float speed, float dist, LerpData& ld) {
  const float own = SpeedToPortion(speed, dist);
  const bool lowers = own < ld.MinPortion();
  ld.SetMinPortion(own);
  return lowers;
}

bool IsLerpingBySpeed(float& from, float to, float speed) { return StepInPlace(from, to, speed); }
bool IsLerpingBySpeed(Vec3& from, Vec3 to, float speed) { return StepInPlace(from, to, speed); }

bool IsLerpingBySpeed(double& from, double to, double speed) {
  if (from == to) return false;
  // At speed 5 and a frame of 0.1 seconds, 0 moves toward 10 by a portion of 0.05, to 0.5. From
  // 9.8 the quotient of 2.5 clamps to 1, and `to` is then assigned outright, since the sum could
  // miss it by a rounding error.
  const double portion = Clamp(Time::Delta() * speed / std::abs(to - from), 0.0, 1.0);
  from = portion == 1 ? to : from + (to - from) * portion;
  return true;
}

float LerpBySpeed(float from, float to, float speed) { return Step(from, to, speed); }
Vec2 LerpBySpeed(Vec2 from, Vec2 to, float speed) { return Step(from, to, speed); }
Vec3 LerpBySpeed(Vec3 from, Vec3 to, float speed) { return Step(from, to, speed); }
Vec4 LerpBySpeed(Vec4 from, Vec4 to, float speed) { return Step(from, to, speed); }
Quat LerpBySpeed(Quat from, Quat to, float speedInDegrees) {
  return Step(from, to, speedInDegrees);
}

float LerpBySpeed(float from, float to, float speed, float& portion) {
  return Step(from, to, speed, portion);
}
Vec2 LerpBySpeed(Vec2 from, Vec2 to, float speed, float& portion) {
  return Step(from, to, speed, portion);
}
Vec3 LerpBySpeed(Vec3 from, Vec3 to, float speed, float& portion) {
  return Step(from, to, speed, portion);
}
Vec4 LerpBySpeed(Vec4 from, Vec4 to, float speed, float& portion) {
  return Step(from, to, speed, portion);
}
Quat LerpBySpeed(Quat from, Quat to, float speedInDegrees, float& portion) {
  return Step(from, to, speedInDegrees, portion);
}

bool LerpAngle_bySpeed(float& from, float to, float speed) {
  float turn = std::remainder(to - from, 360.0f);
  // The remainder of a half turn can have either sign, 180 for a difference of 180 but -180 for
  // 540, so one direction is fixed here.
  if (turn == -180) turn = 180;
  // Beyond a full turn, `from` may be too coarse to take the last of the difference.
  if (from + turn == from) return false;
  const float portion = SpeedToPortion(speed, turn);
  // Lands on the equivalent of the target nearest to the end of the turn: from 350 to 10 the turn
  // is 20, the end 370, and the result 10 + 360 = 370.
  from = portion == 1 ? to + 360 * std::round((from + turn - to) / 360) : from + turn * portion;
  return true;
}

Vec3 LerpBySpeed_DirectionFirst(Vec3 from, Vec3 to, float speed) {
  const float step = Time::Delta() * speed;
  if (glm::distance(from, to) <= step) return to;
  const float fromLength = glm::length(from);
  const float toLength = glm::length(to);
  // A vector of almost no length has no usable direction, so the move is straight.
  if (fromLength * toLength < 1.4e-44f) return LerpBySpeed(from, to, speed);

  // The path bends at a point in the target's direction with the average length. From (2, 0, 0) to
  // (0, 4, 0) that is (0, 3, 0), about 3.61 away. A step of 4 passes it and spends the other 0.39
  // toward the target, ending near (0, 3.39, 0).
  const Vec3 mid = Normalized(to) * ((fromLength + toLength) / 2);
  const float toMid = glm::distance(from, mid);
  if (step > toMid) return mid + Normalized(to - mid) * (step - toMid);
  return toMid > 0 ? from + (mid - from) * (step / toMid) : from;
}

float DistanceRgb(Color col, Color other) { return DistanceRgba(col, other, ColorMask::Color); }

float DistanceRgba(Color col, Color other) {
  return DistanceRgb(col, other) * 0.33f + std::abs(col.a - other.a);
}

float DistanceRgba(Color col, Color other, ColorMask mask) {
  return glm::dot(glm::abs((col - other).ToVec4()), BwMath::ToVector4(mask));
}

Color LerpBySpeed(Color from, Color to, float speed) {
  return morvaine::Lerp(from, to, SpeedToPortion(speed, DistanceRgb(from, to)));
}

Color LerpRgb(Color from, Color to, float speed, float& portion) {
  to.a = from.a;
  portion = SpeedToPortion(speed, DistanceRgb(from, to));
  return morvaine::Lerp(from, to, portion);
}

Color LerpRgba(Color from, Color to, float speed, float& portion) {
  return Step(from, to, speed, portion);
}

bool IsLerpingAlphaBySpeed(IfAlive<CanvasGroup> group, float alpha, float speed) {
  if (!group) return false;
  float current = group->Alpha();
  if (!IsLerpingBySpeed(current, alpha, speed)) return false;
  group->SetAlpha(current);
  return true;
}

bool IsLerpingAlphaBySpeed(IfAlive<Graphic> img, float alpha, float speed) {
  if (!img) return false;
  img->SetAlpha(LerpBySpeed(img->Alpha(), alpha, speed));
  return img->Alpha() != alpha;
}

bool IsLerpingRgbBySpeed(IfAlive<Graphic> img, Color target, float speed) {
  if (!img) return false;
  float portion = 1;
  img->SetColor(LerpRgb(img->GetColor(), target, speed, portion));
  return portion < 1;
}

void LerpAlpha_DisableIfZero(LineRenderer& linkRenderer, float target, float speed) {
  IsLerpingBySpeed(linkRenderer.startColor.a, target, speed);
  IsLerpingBySpeed(linkRenderer.endColor.a, target, speed);
  // Decided after both ends have moved, so a hidden line comes back in the first call that raises
  // either alpha above 0.
  linkRenderer.SetObjectActive(linkRenderer.startColor.a > 0 || linkRenderer.endColor.a > 0);
}

bool IsLerpingBySpeed_Volume(IfAlive<AudioSource> src, float target, float speed) {
  if (!src) return false;
  float volume = src->Volume();
  if (!IsLerpingBySpeed(volume, target, speed)) return false;
  src->SetVolume(volume);
  return true;
}

void SkipLerp(ILinkedLerping& obj) {
  LerpData ld;
  SkipLerp(obj, ld);
}

void SkipLerp(ILinkedLerping& obj, LerpData& ld) {
  // Drops whatever else was registered, so `ld` must not be in the middle of a group's step. `obj`
  // may stay registered until the next Reset and must last that long.
  ld.Reset();
  obj.Portion(ld);
  obj.Lerp(ld, true);
}

}  // namespace morvaine::LerpUtils
