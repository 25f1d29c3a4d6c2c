#pragma once

#include <memory>

#include "engine/graphics/mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/mesh_renderer.h"
#include "utilities/if_alive.h"

namespace morvaine::BwEngine {

/// These paint every vertex of the filter's own copy of its mesh. Where the mesh had no colours,
/// `SetColor_RGB` takes the alpha too, and `SetAlpha` starts from white.
void SetColor(IfAlive<MeshFilter> filter, const Color& color);
void SetColor_RGB(IfAlive<MeshFilter> filter, const Color& color);
void SetAlpha(IfAlive<MeshFilter> filter, float alpha);

/// The first submesh that has the triangle, which is counted over all submeshes. Throws
/// `std::out_of_range` when a mesh of several submeshes has no such triangle.
int GetSubMeshNumber(IfAlive<const Mesh> mesh, int triangleIndex);

/// Rebuilds the collider, also when it has this mesh already.
void AssignMeshAsCollider(MeshCollider& collider, std::shared_ptr<Mesh> mesh);

/// Whether anything faces `target` between the two points.
bool CastRay(Vec3 origin, Vec3 target);

/// Whether anything faces `origin` between the two, leaving out the last `safeGap` of the way.
bool CastRay(Vec3 origin, Vec3 target, float safeGap);

/// The first hit from `origin` through `target`, at any distance.
bool CastRay(Vec3 origin, Vec3 target, RaycastHit& hit);

}  // namespace morvaine::BwEngine
