/*
 * Turns height data into a grid mesh and draws it with up to eight layers. Draw gets the mesh from
 * GridMesh, which runs BuildTerrainGrid again only when the data object or its shape version has
 * changed; layers and alpha maps go into a property block instead. Local space starts at a corner
 * of the terrain, not its centre. Without living data there is no mesh, nothing is drawn, heights
 * are 0 and the bounds are empty.
 */
#include "engine/scene/terrain.h"

#include <fmt/format.h>
#include <glm/matrix.hpp>

#include <algorithm>

#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/terrain_data.h"
#include "engine/scene/transform.h"

namespace morvaine {
namespace {

/// The names under which a draw hands the data to the material.
struct SplatProperties {
  // Each control map serves four layers, one a channel: layer 5 is channel 1 of the second map.
  std::array<PropertyId, 2> controls{"_Control0", "_Control1"};
  std::array<PropertyId, 2> layersOn{"_SplatOn0", "_SplatOn1"};
  std::array<PropertyId, Terrain::kMaxLayers> splats;
  std::array<PropertyId, Terrain::kMaxLayers> splatTiling;
  PropertyId count{"_SplatCount"};
  PropertyId size{"_TerrainSize"};

  SplatProperties() {
    for (int i = 0; i < Terrain::kMaxLayers; ++i) {
      splats[i] = PropertyId(fmt::format("_Splat{}", i));
      splatTiling[i] = PropertyId(fmt::format("_Splat{}_ST", i));
    }
  }
};

const SplatProperties& Properties() {
  static const SplatProperties properties;
  return properties;
}

}  // namespace

// Needs a resolution of at least 2, as places are divided by r - 1. With r = 3 and a width of 10,
// the columns stand at x = 0, 5 and 10.
void BuildTerrainGrid(const TerrainData& data, Mesh& mesh) {
  const int r = data.HeightmapResolution();
  const Vec3 size = data.Size();
  const float last = static_cast<float>(r - 1);
  std::vector<Vec3> vertices, normals;
  std::vector<Vec2> uvs;
  // Widened before multiplying, so that a large resolution cannot overflow int.
  vertices.reserve(std::size_t(r) * r);
  normals.reserve(vertices.capacity());
  uvs.reserve(vertices.capacity());
  for (int y = 0; y < r; ++y) {
    for (int x = 0; x < r; ++x) {
      const Vec2 place(static_cast<float>(x) / last, static_cast<float>(y) / last);
      vertices.emplace_back(place.x * size.x, data.GetHeight(x, y), place.y * size.z);
      normals.push_back(data.GetSampleNormal(x, y));
      uvs.push_back(place);
    }
  }
  // Two triangles a cell, clockwise seen from above.
  std::vector<std::uint32_t> indices;
  indices.reserve(std::size_t(r - 1) * (r - 1) * 6);
  // Row by row, as the vertices were pushed. With r = 3 the first cell gives 0, 3, 4 and 4, 1, 0.
  const auto at = [r](int x, int y) { return static_cast<std::uint32_t>(y * r + x); };
  for (int y = 0; y + 1 < r; ++y) {
    for (int x = 0; x + 1 < r; ++x) {
      for (const std::uint32_t i :
           {at(x, y), at(x, y + 1), at(x + 1, y + 1), at(x + 1, y + 1), at(x + 1, y), at(x, y)}) {
        indices.push_back(i);
      }
    }
  }
  mesh.Clear();
  mesh.SetVertices(std::move(vertices));
  mesh.SetNormals(std::move(normals));
  mesh.SetUvs(0, uvs);
  mesh.SetTriangles(std::move(indices));
}

Terrain::Terrain(std::shared_ptr<TerrainData> data) : data_(std::move(data)) {}
Terrain::~Terrain() = default;

void Terrain::SetTerrainData(std::shared_ptr<TerrainData> data) { data_ = std::move(data); }

float Terrain::SampleHeight(const Vec3& worldPosition) const {
  if (!IsAlive(data_)) return 0;
  const Vec3 local = GetTransform().InverseTransformPoint(worldPosition);
  const Vec3 size = data_->Size();
  // The data takes places as fractions of its size; a side of zero length reads at 0 instead of
  // dividing by it. The height comes back as the data gives it, not as a world y.
  return data_->GetInterpolatedHeight(size.x > 0 ? local.x / size.x : 0,
                                      size.z > 0 ? local.z / size.z : 0);
}

const std::shared_ptr<Mesh>& Terrain::GridMesh() {
  if (!IsAlive(data_)) {
    grid_.reset();
    return grid_;
  }
  const TerrainData& data = *data_;
  // Both checks are needed: the token tells another data object from the one built from, the
  // version tells a reshaped one.
  if (grid_ && builtFrom_.lock() == data.LifeToken() && builtVersion_ == data.ShapeVersion()) {
    return grid_;
  }

  // The same mesh object is refilled on later builds, so those who hold it see the new shape.
  if (!grid_) {
    grid_ = std::make_shared<Mesh>();
    grid_->SetName("Terrain grid");
  }
  BuildTerrainGrid(data, *grid_);
  builtFrom_ = data.LifeToken();
  builtVersion_ = data.ShapeVersion();
  return grid_;
}

Bounds Terrain::GetBounds() const {
  if (!IsAlive(data_)) return {};
  const Vec3 size = data_->Size();
  const Bounds local = Bounds::FromMinMax(Vec3(0), size);
  const Mat4& matrix = GetTransform().LocalToWorld();
  Bounds world{TransformPoint(matrix, local.center), {}};
  // Each matrix column is a local axis in world space; summing absolute values gives the box
  // around the turned box. Extents (5, 1, 5) turned 45 degrees about y become about (7.07, 1,
  // 7.07).
  for (int axis = 0; axis < 3; ++axis) {
    world.extents += glm::abs(Vec3(matrix[axis])) * local.extents[axis];
  }
  return world;
}

void Terrain::Draw(const Camera&) {
  Mesh* grid = GridMesh().get();
  if (!grid) return;
  const TerrainData& data = *data_;
  const Material* material = SharedMaterial().get();
  if (!material) {
    if (!fallback_) fallback_ = Material::Create("Terrain/Splat");
    material = fallback_.get();
  }

  // The terrain's own values go on top of the renderer's block, and are read anew every draw,
  // so that changed layers and alpha maps show at once.
  const SplatProperties& names = Properties();
  // A copy, so the terrain's values never end up in the renderer's own block.
  PropertyBlock block = GetPropertyBlock(0);
  const auto& maps = data.AlphaMaps();
  const auto& layers = data.Layers();
  const Vec3 size = data.Size();
  int drawn = 0;
  for (int half = 0; half < 2; ++half) {
    const std::shared_ptr<Texture> control =
        half < std::ssize(maps) ? maps[half] : std::shared_ptr<Texture>();
    Vec4 on(0);
    for (int channel = 0; channel < 4; ++channel) {
      const int index = half * 4 + channel;
      const TerrainLayer* layer = index < std::ssize(layers) ? layers[index].get() : nullptr;
      // Without any alpha map the first layer covers the terrain alone.
      const bool blended = control || (half == 0 && channel == 0);
      if (!layer || !blended) continue;
      on[channel] = 1;
      // One past the highest layer in use, not how many there are: layers 0 and 2 give 3, and the
      // gap at 1 shows as 0 in the vector.
      drawn = index + 1;
      const Vec2 tile = layer->TileSize();
      // A side of 100 with tiles of 20 repeats 5 times, and an offset of 5 becomes 0.25 of a tile.
      // A tile size of 0 stretches the texture once across.
      const Vec2 repeats(tile.x != 0 ? size.x / tile.x : 1, tile.y != 0 ? size.z / tile.y : 1);
      const Vec2 offset(tile.x != 0 ? layer->TileOffset().x / tile.x : 0,
                        tile.y != 0 ? layer->TileOffset().y / tile.y : 0);
      std::shared_ptr<Texture> diffuse = layer->DiffuseTexture();
      block.SetTexture(names.splats[index], diffuse ? diffuse : Texture2D::White());
      block.SetVector(names.splatTiling[index], {repeats, offset});
    }
    block.SetTexture(names.controls[half],
                     control ? control : std::shared_ptr<Texture>(Texture2D::White()));
    block.SetVector(names.layersOn[half], on);
  }
  block.SetFloat(names.count, static_cast<float>(drawn));
  block.SetVector(names.size, {size, 0});

  const Mat4& model = GetTransform().LocalToWorld();
  const graphics::StateScope scope;
  // A mirroring transform, such as a scale of (-1, 1, 1), has a negative determinant and reverses
  // the triangles' winding; without this the top would be culled.
  graphics::SetInvertCulling(glm::determinant(model) < 0);
  graphics::DrawMesh(*grid, 0, {.material = material, .properties = &block, .model = model});
}

}  // namespace morvaine
