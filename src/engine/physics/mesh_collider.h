#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace morvaine {

class Mesh;
class MeshCollider;

struct RaycastHit {
  Ref<MeshCollider> collider;
  float distance = 0;
  Vec3 point;
  Vec3 normal;
  int triangleIndex = 0;  ///< Counted over all submeshes.
  Vec2 textureCoord;      ///< From the mesh's first UV channel.
  Vec2 textureCoord2;     ///< From its second, or the first when it has none.
};

/// Lets rays hit the front faces of a mesh.
class MeshCollider final : public Component {
 public:
  explicit MeshCollider(std::shared_ptr<Mesh> mesh = nullptr);
  ~MeshCollider() override;

  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  /// The triangles are copied at the next cast, so set the mesh again after changing it.
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);

  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

 private:
  struct Shape;

  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<Mesh> mesh_;
  std::unique_ptr<Shape> shape_;
};

namespace Physics {

/// The nearest hit on the running colliders of the chosen layers.
std::optional<RaycastHit> Raycast(const Ray& ray,
                                  float maxDistance = std::numeric_limits<float>::infinity(),
                                  uint32_t layerMask = ~0u);

}  // namespace Physics
}  // namespace morvaine
