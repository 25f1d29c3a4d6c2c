#pragma once

#include <concepts>
#include <ranges>

#include "animation_ui/lerp_data.h"
#include "animation_ui/manage_fading.h"
#include "engine/core/type_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "utilities/color_mask.h"
#include "utilities/if_alive.h"
#include "utilities/lerp_by_speed.h"

namespace morvaine {
class AudioSource;
class LineRenderer;
}  // namespace morvaine

/// Moves a value toward its target by what its speed, in units a second of scaled time, covers in
/// this frame, and lands exactly on it.
///
/// `IsLerpingBySpeed` works in place and tells whether the value moved. `LerpBySpeed` returns the
/// new value, and can hand out the portion so that companions may move by the same.
namespace morvaine::LerpUtils {

// ---- Portions

/// Lowers `portion` to what this speed allows. True when it did, and also when there is a distance
/// to cover and `portion` is still 1.
bool SpeedToMinPortion(float speed, float dist, float& portion);
/// True only when it lowered the step's portion.
bool SpeedToMinPortion(float speed, float dist, LerpData& ld);

// ---- Numbers

bool IsLerpingBySpeed(float& from, float to, float speed);
float LerpBySpeed(float from, float to, float speed);
float LerpBySpeed(float from, float to, float speed, float& portion);
/// In degrees, the short way round. `from` is not wrapped.
bool LerpAngle_bySpeed(float& from, float to, float speed);

bool IsLerpingBySpeed(double& from, double to, double speed);
/// A template, so that a call with floats and integers mixed takes the float form.
template <std::same_as<double> Double>
double LerpBySpeed(Double from, double to, double speed) {
  IsLerpingBySpeed(from, to, speed);
  return from;
}

// ---- Vectors and rotations

Vec2 LerpBySpeed(Vec2 from, Vec2 to, float speed);
Vec2 LerpBySpeed(Vec2 from, Vec2 to, float speed, float& portion);

bool IsLerpingBySpeed(Vec3& from, Vec3 to, float speed);
Vec3 LerpBySpeed(Vec3 from, Vec3 to, float speed);
Vec3 LerpBySpeed(Vec3 from, Vec3 to, float speed, float& portion);
/// Turns toward the target's direction before it takes on its length.
Vec3 LerpBySpeed_DirectionFirst(Vec3 from, Vec3 to, float speed);

Vec4 LerpBySpeed(Vec4 from, Vec4 to, float speed);
Vec4 LerpBySpeed(Vec4 from, Vec4 to, float speed, float& portion);

Quat LerpBySpeed(Quat from, Quat to, float speedInDegrees);
Quat LerpBySpeed(Quat from, Quat to, float speedInDegrees, float& portion);

// ---- Colours

float DistanceRgb(Color col, Color other);
/// Red, green and blue together weigh about as much as alpha.
float DistanceRgba(Color col, Color other);
/// The plain sum over the channels in the mask.
float DistanceRgba(Color col, Color other, ColorMask mask);

/// Moves alpha too, at the pace that red, green and blue set.
Color LerpBySpeed(Color from, Color to, float speed);
/// Keeps the alpha of `from`.
Color LerpRgb(Color from, Color to, float speed, float& portion);
Color LerpRgba(Color from, Color to, float speed, float& portion);

// ---- Components. One that is not alive gives false.

/// True when the alpha moved.
bool IsLerpingAlphaBySpeed(IfAlive<CanvasGroup> group, float alpha, float speed);
/// True while there is further to go: unlike the others, false in the frame in which it lands.
bool IsLerpingAlphaBySpeed(IfAlive<Graphic> img, float alpha, float speed);
bool IsLerpingAlphaBySpeed(const std::ranges::range auto& graphicList, float alpha, float speed) {
  bool lerping = false;
  for (const auto& graphic : graphicList) lerping |= IsLerpingAlphaBySpeed(graphic, alpha, speed);
  return lerping;
}
/// True while there is further to go.
bool IsLerpingRgbBySpeed(IfAlive<Graphic> img, Color target, float speed);
/// Fades both ends, and keeps the line's object active only while either shows.
void LerpAlpha_DisableIfZero(LineRenderer& linkRenderer, float target, float speed);
bool IsLerpingBySpeed_Volume(IfAlive<AudioSource> src, float target, float speed);

// ---- Lists of values, pointers or handles. They are walked from the last element to the first,
// ---- and elements that are missing or destroyed are skipped.

namespace detail {

/// An element may remove itself, or others, from the list.
void ForEachBackwards(std::ranges::random_access_range auto& list, auto&& action) {
  for (std::size_t i = std::ranges::size(list); i-- > 0;) {
    if (i >= std::ranges::size(list)) continue;
    auto& element = std::ranges::begin(list)[i];
    if constexpr (requires { *element; }) {
      if (!element) continue;
      const Object* object = As<Object>(&*element);
      if (!object || IsAlive(object)) action(*element);
    } else {
      action(element);
    }
  }
}

}  // namespace detail

void Portion(std::ranges::random_access_range auto& list, LerpData& ld) {
  detail::ForEachBackwards(list, [&](ILinkedLerping& value) { value.Portion(ld); });
}

void Lerp(std::ranges::random_access_range auto& list, LerpData& ld, bool canSkipLerp = false) {
  detail::ForEachBackwards(list, [&](ILinkedLerping& value) { value.Lerp(ld, canSkipLerp); });
}

void FadeAway(std::ranges::random_access_range auto& list) {
  detail::ForEachBackwards(list, [](IManageFading& view) { view.FadeAway(); });
}

/// Asks every view. True when any will show.
bool TryFadeIn(std::ranges::random_access_range auto& list) {
  bool shows = false;
  detail::ForEachBackwards(list, [&](IManageFading& view) { shows |= view.TryFadeIn(); });
  return shows;
}

/// Makes the value jump to its target.
void SkipLerp(ILinkedLerping& obj);
void SkipLerp(ILinkedLerping& obj, LerpData& ld);

}  // namespace morvaine::LerpUtils
