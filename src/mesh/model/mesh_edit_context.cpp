/*
 * Converts vectors between the editing grid's plane and three axes, and points and directions
 * between the target's local space and the world.
 */
#include "mesh/model/mesh_edit_context.h"

#include "engine/scene/transform.h"

namespace morvaine::PainterMesh::MeshEditContext {

Vec2 InPlaneVector(Vec3 v, Gridside side) {
  switch (side) {
    case Gridside::xz:
      return {v.x, v.z};
    case Gridside::xy:
      return {v.x, v.y};
    case Gridside::zy:
      return {v.z, v.y};
  }
  return Vec2(0);
}

Vec3 PlaneToWorldVector(Vec2 w, Gridside side) {
  switch (side) {
    case Gridside::xz:
      return {w.x, 0, w.y};
    case Gridside::xy:
      return {w.x, w.y, 0};
    case Gridside::zy:
      // The first in-plane axis of this side is z: (2, 5) becomes (0, 5, 2), which InPlaneVector
      // turns back into (2, 5).
      return {0, w.y, w.x};
  }
  return Vec3(0);
}

Vec3 ToWorldPoint(Vec3 local) {
  return targetTransform ? targetTransform->TransformPoint(local) : local;
}
Vec3 ToLocalPoint(Vec3 world) {
  return targetTransform ? targetTransform->InverseTransformPoint(world) : world;
}
// Applies the rotation alone, so the target's position and scale leave a direction's length
// unchanged.
Vec3 ToWorldDirection(Vec3 local) {
  return targetTransform ? targetTransform->Rotation() * local : local;
}

}  // namespace morvaine::PainterMesh::MeshEditContext
