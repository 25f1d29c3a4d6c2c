/*
 * Maps a screen point into a rectangle's local space, either through the nearest canvas or by
 * cutting a camera ray with the rectangle's plane.
 */
#include "engine/ui/screen_point.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_state.h"

namespace morvaine {
namespace {

// Starts at the transform itself and climbs, so the innermost canvas wins; null when there is
// none.
const Canvas* CanvasAbove(const Transform& rect) {
  for (const Transform* up = &rect; up; up = up->Parent()) {
    for (const Canvas* canvas : UiState::Get().canvases) {
      if (&canvas->GetTransform() == up) return canvas;
    }
  }
  return nullptr;
}

}  // namespace

std::optional<Vec2> ScreenPointToLocalPoint(const RectTransform& rect, Vec2 screenPoint,
                                            const Camera* camera) {
  if (!camera) {
    const Canvas* canvas = CanvasAbove(rect);
    const Vec3 world = canvas ? canvas->ScreenToWorld(screenPoint) : Vec3(screenPoint, 0);
    return Vec2(rect.InverseTransformPoint(world));
  }
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  const Vec3 normal = rect.Forward();
  const float facing = glm::dot(ray.direction, normal);
  if (std::abs(facing) < 1e-6f) return std::nullopt;
  // A ray from z = -10 along +z meets a plane at z = 0 after 10 units. The normal's sign cancels
  // out, so the rectangle's back works too.
  const float distance = glm::dot(rect.Position() - ray.origin, normal) / facing;
  if (distance < 0) return std::nullopt;
  return Vec2(rect.InverseTransformPoint(ray.GetPoint(distance)));
}

}  // namespace morvaine
