#pragma once

#include <memory>
#include <optional>

#include "engine/physics/collider.h"

namespace morvaine {

class Mesh;
class TriangleTree;

/// Lets rays hit the front faces of a mesh.
///
/// The collider follows its mesh: a cast after the mesh changed brings the collider up to date
/// first. When only positions changed (the same vertex count and triangles), just the moved
/// triangles are refitted, which costs far less than building anew; so does setting a mesh of
/// the same shape again, as a mesh editor does after every rebuild, also when it numbers the
/// vertices anew.
class MeshCollider final : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<Mesh> mesh = nullptr);
  ~MeshCollider() override;

  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);

  /// A convex collider stands for a solid rather than a surface: rays still stop at its mesh's
  /// front faces, but a hit tells neither the triangle nor the texture coordinates there (they are
  /// 0). Off at first.
  bool Convex() const { return convex_; }
  void SetConvex(bool convex) { convex_ = convex; }

  /// Brings the collider up to date with its mesh now rather than at the next cast.
  void Refresh();

  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) override;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::unique_ptr<TriangleTree> tree_;
  bool convex_ = false;
};

}  // namespace morvaine
