#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/geometry.h"
#include "engine/scene/renderer.h"

namespace morvaine {

class Mesh;
class TerrainData;

/// Fills `mesh` with the grid of the height map in the terrain's space: a vertex a sample, with
/// its normal and UV0 = its place in 0..1, and two triangles a cell, clockwise seen from above;
/// triangles 2k and 2k + 1 are in cell k, row by row from the corner at the origin.
void BuildTerrainGrid(const TerrainData& data, Mesh& mesh);

/// Draws its terrain data as a grid of triangles at its object's place, blending the layers by
/// the alpha maps. Changes of the data show at the next draw.
///
/// The material (the template) gets, besides its own values: "_Control0" and "_Control1", the
/// first two alpha maps; "_Splat0" to "_Splat7", the layers' textures, each with "_SplatN_ST" =
/// (width / tile width, length / tile length, offset x / tile width, offset y / tile length) for
/// UV0, which runs 0..1 across the terrain; "_SplatCount", the number of layers drawn; and
/// "_TerrainSize". Without a material the terrain draws with "Terrain/Splat".
class Terrain final : public Renderer {
 public:
  static constexpr int kMaxLayers = 8;

  explicit Terrain(std::shared_ptr<TerrainData> data = nullptr);
  ~Terrain() override;

  const std::shared_ptr<TerrainData>& GetTerrainData() const { return data_; }
  void SetTerrainData(std::shared_ptr<TerrainData> data);

  /// The material drawn; the same as `SharedMaterial`.
  std::shared_ptr<Material> MaterialTemplate() const { return SharedMaterial(); }
  void SetMaterialTemplate(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
  }

  /// The height of the surface below a world position, in world units above the terrain's
  /// origin; 0 without data.
  float SampleHeight(const Vec3& worldPosition) const;

  /// The grid as drawn, in the terrain's space, built anew when the data changed; null without
  /// data.
  const std::shared_ptr<Mesh>& GridMesh();

  /// In world space.
  Bounds GetBounds() const;
  void Draw(const Camera& camera) override;

 private:
  std::shared_ptr<TerrainData> data_;
  std::shared_ptr<Mesh> grid_;
  std::shared_ptr<Material> fallback_;
  std::weak_ptr<const bool> builtFrom_;
  std::uint32_t builtVersion_ = 0;
};

}  // namespace morvaine
