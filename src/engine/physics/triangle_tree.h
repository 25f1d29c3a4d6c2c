#pragma once

#include <memory>
#include <optional>

#include "engine/physics/collider.h"

namespace morvaine {

class Mesh;

/// The triangles of a mesh in a tree that rays are cast at, for the colliders. The tree keeps its
/// own copy of the positions and follows the mesh: when only positions changed, it refits the
/// triangles around the moved vertices instead of building anew, and when the vertices were
/// numbered anew over the same triangles, the triangles whose corners moved.
class TriangleTree {
 public:
  TriangleTree();
  ~TriangleTree();
  TriangleTree(const TriangleTree&) = delete;
  TriangleTree& operator=(const TriangleTree&) = delete;

  /// Brings the tree up to date with `mesh`, which may be another mesh than last time.
  void Sync(const Mesh& mesh);

  /// The nearest front face that the ray meets within `maxDistance`, the mesh being placed by
  /// `toWorld`. The hit's texture coordinates come from `mesh`, which must be the mesh of the
  /// last `Sync`, unchanged since; it names no collider.
  std::optional<RaycastHit> Raycast(const Mesh& mesh, const Mat4& toWorld, const Ray& ray,
                                    float maxDistance) const;

 private:
  struct Shape;
  std::unique_ptr<Shape> shape_;
};

}  // namespace morvaine
