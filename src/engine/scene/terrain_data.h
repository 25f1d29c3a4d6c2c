#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace morvaine {

class Texture;

/// One surface that a terrain blends in: a texture repeated every `TileSize` world units from
/// `TileOffset`. A layer without a texture draws white.
class TerrainLayer final : public DataAsset {
 public:
  const std::shared_ptr<Texture>& DiffuseTexture() const { return diffuse_; }
  void SetDiffuseTexture(std::shared_ptr<Texture> texture) { diffuse_ = std::move(texture); }
  Vec2 TileSize() const { return tileSize_; }
  void SetTileSize(Vec2 size) { tileSize_ = size; }
  Vec2 TileOffset() const { return tileOffset_; }
  void SetTileOffset(Vec2 offset) { tileOffset_ = offset; }

 private:
  std::shared_ptr<Texture> diffuse_;
  Vec2 tileSize_{15, 15};
  Vec2 tileOffset_{0, 0};
};

/// The shape and surface of a terrain: a square height map over a box of `Size`, and the layers
/// blended by its alpha maps.
///
/// Sample (x, y) of the height map lies at (x / (r - 1) * width, height, y / (r - 1) * length)
/// in the terrain's space, r being the resolution; its value runs from 0 to 1 of the box's height.
/// Heights are stored row by row: heights[y * r + x]. Alpha map k holds in R, G, B and A the
/// shares of layers 4k to 4k + 3 across the whole terrain; a texture's name names its map.
class TerrainData final : public DataAsset {
 public:
  static constexpr int kMinResolution = 2;
  static constexpr int kMaxResolution = 4097;

  TerrainData();

  /// The number of samples along each side.
  int HeightmapResolution() const { return resolution_; }
  /// Throws outside `kMinResolution` to `kMaxResolution`. A new resolution starts flat at 0.
  void SetHeightmapResolution(int resolution);

  /// Width (x), height (y) and length (z), in world units.
  Vec3 Size() const { return size_; }
  /// Negative sides are taken as their size.
  void SetSize(Vec3 size);

  /// In 0..1 of the height; a sample outside the map is clamped into it.
  float GetHeightSample(int x, int y) const;
  /// In world units above the terrain's origin; a sample outside the map is clamped into it.
  float GetHeight(int x, int y) const { return GetHeightSample(x, y) * size_.y; }
  /// The block of `width` x `height` samples from (xBase, yBase), row by row, in 0..1. Throws
  /// when the block leaves the map.
  std::vector<float> GetHeights(int xBase, int yBase, int width, int height) const;
  /// Writes rows of `width` samples from (xBase, yBase), clamping each into 0..1. Throws when
  /// `width` does not divide the count or the block leaves the map.
  void SetHeights(int xBase, int yBase, int width, std::span<const float> heights);

  /// In world units, at a place in 0..1 across (x) and along (y) the terrain, blended bilinearly
  /// from the four samples around it. Outside 0..1 the place is clamped.
  float GetInterpolatedHeight(float x, float y) const;
  /// The unit normal there, blended the same way from the normals at the samples, which come from
  /// the slopes to their neighbours.
  Vec3 GetInterpolatedNormal(float x, float y) const;
  /// The normal at one sample, clamped into the map.
  Vec3 GetSampleNormal(int x, int y) const;

  /// Null entries are allowed and blend nothing.
  const std::vector<std::shared_ptr<Texture>>& AlphaMaps() const { return alphaMaps_; }
  void SetAlphaMaps(std::vector<std::shared_ptr<Texture>> maps);
  /// Throws for an index out of range.
  void SetAlphaMap(int index, std::shared_ptr<Texture> map);

  /// Null entries are allowed: a missing layer draws nothing.
  const std::vector<std::shared_ptr<TerrainLayer>>& Layers() const { return layers_; }
  void SetLayers(std::vector<std::shared_ptr<TerrainLayer>> layers);

  /// Grows with every change of the heights, size, alpha maps or layer list, so that what is built
  /// from the data can tell it is stale.
  std::uint32_t Version() const { return version_; }
  /// Grows only with changes of the heights, the resolution or the size: of the terrain's shape.
  std::uint32_t ShapeVersion() const { return shapeVersion_; }

 private:
  int resolution_ = 33;
  Vec3 size_{100, 30, 100};
  std::vector<float> heights_;
  std::vector<std::shared_ptr<Texture>> alphaMaps_;
  std::vector<std::shared_ptr<TerrainLayer>> layers_;
  std::uint32_t version_ = 1;
  std::uint32_t shapeVersion_ = 1;

  void ShapeChanged() {
    ++version_;
    ++shapeVersion_;
  }
};

}  // namespace morvaine
