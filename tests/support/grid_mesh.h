#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/math/vector.h"

namespace morvaine::test {

/// A grid of `columns` by `rows` quads over shared corners, each quad two triangles, with UVs from
/// 0 to 1 along the columns and rows; the corner of column `x` and row `y` lies at `place(x, y)`.
/// Laid around a sphere, its seam and poles repeat positions, as a modelled mesh does.
inline std::shared_ptr<Mesh> GridMesh(int columns, int rows,
                                      const std::function<Vec3(int x, int y)>& place) {
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;
  for (int y = 0; y <= rows; ++y) {
    for (int x = 0; x <= columns; ++x) {
      positions.push_back(place(x, y));
      uvs.emplace_back(static_cast<float>(x) / columns, static_cast<float>(y) / rows);
    }
  }
  std::vector<std::uint32_t> indices;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const auto a = static_cast<std::uint32_t>(y * (columns + 1) + x);
      const std::uint32_t b = a + columns + 1;
      indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::move(positions));
  mesh->SetUvs(0, uvs);
  mesh->SetTriangles(std::move(indices));
  return mesh;
}

/// A flat grid of `n` by `n` quads.
inline std::shared_ptr<Mesh> GridMesh(int n, const std::function<Vec3(int x, int y)>& place) {
  return GridMesh(n, n, place);
}

}  // namespace morvaine::test
