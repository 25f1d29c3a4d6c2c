/*
 * Works out a target lean from the pointer's push and the element's own movement, then moves the
 * stored tilt toward it at a limited speed and writes the rotation. The position kept by one call
 * feeds the sway of the next.
 */
#include "utilities/rect_transform_tilt.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "utilities/bw_math.h"
#include "utilities/lerp_by_speed.h"

namespace morvaine::BwEngine {
namespace {

constexpr float kMaxDegrees = 5;
constexpr float kPushStrength = 8;
constexpr float kSwayStrength = 50;

/// A shift on the screen as a turn about x and y.
Vec2 Lean(Vec2 shift) { return {shift.y, -shift.x}; }

}  // namespace

void RectTransformTiltMgmt::UpdateTilt(RectTransform& rect, IfAlive<const Camera> camera,
                                       bool dontTilt, float speed, float mouseEffectRadius) {
  const Vec2 position(camera ? camera->WorldToScreenPoint(rect.Position()) : rect.Position());
  const Vec2 screen = Screen::Size();
  const float radius = std::min(screen.x, screen.y) * mouseEffectRadius;
  // Written this way, the test also stops on NaN, before the divisions by the radius.
  if (!(radius > 0)) return;
  const bool pressed = Input::IsHeld(MouseButton::Left);

  Vec2 push(0);
  if (pressed && !dontTilt) {
    // Nothing at the element's centre and at the radius, most halfway between.
    const Vec2 toPointer = Input::PointerPosition() - position;
    const float distance = glm::length(toPointer);
    push = Lean(Normalized(toPointer)) * BwMath::SmoothStep(0, radius, distance) *
           BwMath::SmoothStep(radius, 0, distance) * kPushStrength;
  }
  // The first call has no earlier position, and would otherwise sway as if moved from the origin.
  if (posSet) push += Lean(position - previousPos) * kSwayStrength / radius;
  // Stored before the early return below, or a resting tilt would leave a stale position.
  previousPos = position;
  posSet = true;

  if (!LerpUtils::IsLerpingBySpeed(tilt, push * screen / radius, pressed ? speed : speed * 4))
    return;
  // Limits both axes together: (6, 8) has length 10 and becomes (3, 4).
  if (glm::length(tilt) > kMaxDegrees) tilt = Normalized(tilt) * kMaxDegrees;
  rect.SetRotation(FromEuler(Vec3(tilt, 0)));
}

}  // namespace morvaine::BwEngine
