#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/physics/collider.h"

namespace morvaine {

class TerrainData;

/// Lets rays hit the upper side of a terrain's height map. A hit's texture coordinates are its
/// place in 0..1 across (x) and along (z) the terrain. A cast after the data changed sees the
/// change.
class TerrainCollider final : public Collider {
 public:
  explicit TerrainCollider(std::shared_ptr<TerrainData> data = nullptr);
  ~TerrainCollider() override;

  const std::shared_ptr<TerrainData>& GetTerrainData() const { return data_; }
  void SetTerrainData(std::shared_ptr<TerrainData> data);

  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) override;

 private:
  struct Shape;

  std::shared_ptr<TerrainData> data_;
  std::unique_ptr<Shape> shape_;
};

}  // namespace morvaine
