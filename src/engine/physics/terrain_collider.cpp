#include "engine/physics/terrain_collider.h"

#include "engine/graphics/mesh.h"
#include "engine/physics/triangle_tree.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/terrain.h"
#include "engine/scene/terrain_data.h"

namespace morvaine {

struct TerrainCollider::Shape {
  Mesh grid;
  std::weak_ptr<const bool> builtFrom;
  std::uint32_t builtVersion = 0;
  TriangleTree tree;
};

TerrainCollider::TerrainCollider(std::shared_ptr<TerrainData> data)
    : data_(std::move(data)), shape_(std::make_unique<Shape>()) {}
TerrainCollider::~TerrainCollider() = default;

void TerrainCollider::SetTerrainData(std::shared_ptr<TerrainData> data) { data_ = std::move(data); }

std::optional<RaycastHit> TerrainCollider::Raycast(const Ray& ray, float maxDistance) {
  if (!IsAlive(data_)) return std::nullopt;
  Shape& shape = *shape_;
  const TerrainData& data = *data_;
  if (shape.builtFrom.lock() != data.LifeToken() || shape.builtVersion != data.ShapeVersion()) {
    // The same grid over new heights only refits the tree where samples moved.
    BuildTerrainGrid(data, shape.grid);
    shape.builtFrom = data.LifeToken();
    shape.builtVersion = data.ShapeVersion();
  }
  shape.tree.Sync(shape.grid);
  auto hit = shape.tree.Raycast(shape.grid, GetTransform().LocalToWorld(), ray, maxDistance);
  if (hit) {
    hit->collider = this;
    // The grid's UVs are the place on the terrain, which also serves the second channel.
    hit->textureCoord2 = hit->textureCoord;
  }
  return hit;
}

}  // namespace morvaine
