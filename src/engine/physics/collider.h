#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace morvaine {

class Collider;

struct RaycastHit {
  Ref<Collider> collider;
  float distance = 0;
  Vec3 point;
  Vec3 normal;
  int triangleIndex = 0;  ///< Counted over all submeshes; 0 where there are no triangles.
  Vec2 textureCoord;      ///< From the mesh's first UV channel; on a terrain, the place in 0..1.
  Vec2 textureCoord2;     ///< From its second, or the first when it has none.
};

/// Something that rays hit while it runs.
class Collider : public Component {
 public:
  ~Collider() override;

  /// The nearest hit within `maxDistance` of the ray's origin, in world space.
  virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) = 0;

 protected:
  Collider() = default;

  /// A subclass that overrides these calls them too.
  void OnEnable() override;
  void OnDisable() override;
};

namespace Physics {

/// The nearest hit on the running colliders of the chosen layers.
std::optional<RaycastHit> Raycast(const Ray& ray,
                                  float maxDistance = std::numeric_limits<float>::infinity(),
                                  uint32_t layerMask = ~0u);

}  // namespace Physics
}  // namespace morvaine
