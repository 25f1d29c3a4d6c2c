/*
 * Keeps a terrain's square height map as shares of its height and answers point, block and
 * interpolated queries on it. Edits of the heights, resolution or size end in `ShapeChanged`,
 * which raises both version counters; alpha map and layer edits raise only the general one, so a
 * cache keyed to `ShapeVersion` survives them. Single-sample reads clamp their coordinates, while
 * block access throws. Interpolated queries first find their cell, then blend the heights or
 * normals at its four corners.
 */
#include "engine/scene/terrain_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace morvaine {

// `resolution_` is declared before `heights_`, so its default of 33 is already set here and the
// map starts with 33 * 33 = 1089 samples of 0.
TerrainData::TerrainData() : heights_(std::size_t(resolution_) * resolution_) {}

void TerrainData::SetHeightmapResolution(int resolution) {
  if (resolution < kMinResolution || resolution > kMaxResolution) {
    throw std::invalid_argument(fmt::format("A height map cannot have {} samples a side; {} to {}",
                                            resolution, kMinResolution, kMaxResolution));
  }
  resolution_ = resolution;
  // The old heights are dropped, not resampled. `size_` stays, so the distance between samples
  // changes with the resolution.
  heights_.assign(std::size_t(resolution) * resolution, 0);
  ShapeChanged();
}

void TerrainData::SetSize(Vec3 size) {
  size_ = glm::abs(size);
  ShapeChanged();
}

float TerrainData::GetHeightSample(int x, int y) const {
  x = std::clamp(x, 0, resolution_ - 1);
  y = std::clamp(y, 0, resolution_ - 1);
  return heights_[std::size_t(y) * resolution_ + x];
}

namespace {

// The far edge is exclusive: with 33 samples a side, an `xBase` of 30 takes a width of up to 3.
// Empty blocks pass, even at a base of 33.
void CheckBlock(int resolution, int xBase, int yBase, int width, int height) {
  if (xBase < 0 || yBase < 0 || width < 0 || height < 0 || xBase + width > resolution ||
      yBase + height > resolution) {
    throw std::out_of_range(
        fmt::format("A block of {} x {} samples at ({}, {}) leaves a height "
                    "map of {} x {}",
                    width, height, xBase, yBase, resolution, resolution));
  }
}

}  // namespace

std::vector<float> TerrainData::GetHeights(int xBase, int yBase, int width, int height) const {
  CheckBlock(resolution_, xBase, yBase, width, height);
  std::vector<float> block(std::size_t(width) * height);
  for (int y = 0; y < height; ++y) {
    const auto row = heights_.begin() + std::ptrdiff_t(yBase + y) * resolution_ + xBase;
    std::copy_n(row, width, block.begin() + std::ptrdiff_t(y) * width);
  }
  return block;
}

void TerrainData::SetHeights(int xBase, int yBase, int width, std::span<const float> heights) {
  // The test of `width` comes first because a remainder by 0 is undefined. A width of 0 or less
  // accepts only an empty span; a negative one is then refused by `CheckBlock`.
  if (width <= 0 ? !heights.empty() : heights.size() % std::size_t(width) != 0) {
    throw std::invalid_argument(
        fmt::format("{} heights do not make rows of {}", heights.size(), width));
  }
  const int height = width <= 0 ? 0 : static_cast<int>(heights.size() / std::size_t(width));
  // Both checks run before the first write, so a call that throws leaves the heights and the
  // versions as they were.
  CheckBlock(resolution_, xBase, yBase, width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float value = heights[std::size_t(y) * width + x];
      // NaN becomes 0 rather than a hole that rays and the grid would fall through.
      heights_[std::size_t(yBase + y) * resolution_ + xBase + x] =
          std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
    }
  }
  // Once a call, not once a sample, so one large block makes what depends on the shape stale only
  // once.
  ShapeChanged();
}

namespace {

/// The samples around a place in 0..1 and the shares of the upper ones.
struct Cell {
  int x0, y0, x1, y1;
  float tx, ty;
};

Cell CellAt(int resolution, float x, float y) {
  const float last = static_cast<float>(resolution - 1);
  // `std::clamp` would let NaN through, and converting NaN to int is undefined, so it counts as 0.
  const float fx = std::clamp(std::isnan(x) ? 0 : x, 0.0f, 1.0f) * last;
  const float fy = std::clamp(std::isnan(y) ? 0 : y, 0.0f, 1.0f) * last;
  // Keeps the upper sample inside the map. With 33 samples, x = 1 gives fx = 32 and x0 = 31, so x1
  // = 32 and tx = 1, which picks the last sample exactly.
  const int x0 = std::min(static_cast<int>(fx), resolution - 2);
  const int y0 = std::min(static_cast<int>(fy), resolution - 2);
  return {x0, y0, x0 + 1, y0 + 1, fx - static_cast<float>(x0), fy - static_cast<float>(y0)};
}

}  // namespace

float TerrainData::GetInterpolatedHeight(float x, float y) const {
  const Cell c = CellAt(resolution_, x, y);
  const float bottom = Lerp(GetHeightSample(c.x0, c.y0), GetHeightSample(c.x1, c.y0), c.tx);
  const float top = Lerp(GetHeightSample(c.x0, c.y1), GetHeightSample(c.x1, c.y1), c.tx);
  return Lerp(bottom, top, c.ty) * size_.y;
}

Vec3 TerrainData::GetSampleNormal(int x, int y) const {
  x = std::clamp(x, 0, resolution_ - 1);
  y = std::clamp(y, 0, resolution_ - 1);
  // Central differences inside, one-sided ones at the edges.
  const int left = std::max(x - 1, 0), right = std::min(x + 1, resolution_ - 1);
  const int down = std::max(y - 1, 0), up = std::min(y + 1, resolution_ - 1);
  const float stepX = size_.x / static_cast<float>(resolution_ - 1);
  const float stepZ = size_.z / static_cast<float>(resolution_ - 1);
  // Rise over run in world units. The run is two steps inside and one at an edge; it is never zero
  // steps, as the resolution is at least 2. At a width of 100 with 33 samples a step is 3.125, so
  // a rise of 6.25 over two steps is a slope of 1.
  const float slopeX = (GetHeight(right, y) - GetHeight(left, y)) / (stepX * float(right - left));
  const float slopeZ = (GetHeight(x, up) - GetHeight(x, down)) / (stepZ * float(up - down));
  const Vec3 normal(-slopeX, 1, -slopeZ);
  // A terrain of no width or length has no slope to speak of.
  return std::isfinite(SqrLength(normal)) ? glm::normalize(normal) : kUp;
}

Vec3 TerrainData::GetInterpolatedNormal(float x, float y) const {
  const Cell c = CellAt(resolution_, x, y);
  const Vec3 bottom = glm::mix(GetSampleNormal(c.x0, c.y0), GetSampleNormal(c.x1, c.y0), c.tx);
  const Vec3 top = glm::mix(GetSampleNormal(c.x0, c.y1), GetSampleNormal(c.x1, c.y1), c.tx);
  // Unit normals that differ blend to a vector shorter than 1, so the length has to be restored.
  const Vec3 normal = Normalized(glm::mix(bottom, top, c.ty));
  return normal == Vec3(0) ? kUp : normal;
}

void TerrainData::SetAlphaMaps(std::vector<std::shared_ptr<Texture>> maps) {
  alphaMaps_ = std::move(maps);
  ++version_;
}

void TerrainData::SetAlphaMap(int index, std::shared_ptr<Texture> map) {
  // `at` throws before the version is raised, for a negative index too, as that converts to a huge
  // unsigned one.
  alphaMaps_.at(index) = std::move(map);
  ++version_;
}

// Only replacing the list counts as a change: setters of a `TerrainLayer`, such as `SetTileSize`,
// do not raise the version.
void TerrainData::SetLayers(std::vector<std::shared_ptr<TerrainLayer>> layers) {
  layers_ = std::move(layers);
  ++version_;
}

}  // namespace morvaine
