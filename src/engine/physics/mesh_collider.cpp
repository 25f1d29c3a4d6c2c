/*
 * Casts rays at a mesh through a triangle tree, then fills in what the tree leaves out: the
 * collider itself, and zeros for a convex one.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/graphics/mesh.h"
#include "engine/physics/triangle_tree.h"
#include "engine/scene/scene_object.h"

namespace morvaine {

MeshCollider::MeshCollider(std::shared_ptr<Mesh> mesh)
    : mesh_(std::move(mesh)), tree_(std::make_unique<TriangleTree>()) {}
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  // The tree stays, so that a mesh of the same triangles set again is only refitted.
  mesh_ = std::move(mesh);
}

void MeshCollider::Refresh() {
  if (IsAlive(mesh_)) tree_->Sync(*mesh_);
}

std::optional<RaycastHit> MeshCollider::Raycast(const Ray& ray, float maxDistance) {
  if (!IsAlive(mesh_)) return std::nullopt;
  // Must precede the cast, which looks up the mesh's texture coordinates by the corners that the
  // tree copied here.
  tree_->Sync(*mesh_);
  auto hit = tree_->Raycast(*mesh_, GetTransform().LocalToWorld(), ray, maxDistance);
  if (!hit) return hit;
  hit->collider = this;
  if (convex_) {
    hit->triangleIndex = 0;
    hit->textureCoord = hit->textureCoord2 = Vec2(0);
  }
  return hit;
}

}  // namespace morvaine
