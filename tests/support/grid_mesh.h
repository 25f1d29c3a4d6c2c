#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/math/vector.h"

namespace morvaine::test {

/// A flat grid of `n` by `n` quads over shared corners, each quad two triangles, with UVs from 0
/// to 1 along the rows and columns; the corner of column `x` and row `y` lies at `place(x, y)`.
inline std::shared_ptr<Mesh> GridMesh(int n, const std::function<Vec3(int x, int y)>& place) {
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;
  for (int y = 0; y <= n; ++y) {
    for (int x = 0; x <= n; ++x) {
      positions.push_back(place(x, y));
      uvs.emplace_back(static_cast<float>(x) / n, static_cast<float>(y) / n);
    }
  }
  std::vector<std::uint32_t> indices;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const auto a = static_cast<std::uint32_t>(y * (n + 1) + x);
      const std::uint32_t b = a + n + 1;
      indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::move(positions));
  mesh->SetUvs(0, uvs);
  mesh->SetTriangles(std::move(indices));
  return mesh;
}

}  // namespace morvaine::test
