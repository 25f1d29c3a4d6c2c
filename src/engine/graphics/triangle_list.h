#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/vector.h"

namespace morvaine {

class Sprite;

/// The vertex of everything that is rebuilt on the CPU and streamed: UI, skeletons, sprites.
struct Vertex2D {
  Vec3 position{0};
  Color32 color{255, 255, 255, 255};
  std::array<Vec4, 4> uv{};
};

/// Geometry for `graphics::DrawTriangles`. Keep one between frames to reuse its memory.
struct TriangleList {
  std::vector<Vertex2D> vertices;
  std::vector<std::uint32_t> indices;

  bool IsEmpty() const { return indices.empty(); }
  void Clear();

  /// The corners go clockwise: bottom-left, top-left, top-right, bottom-right.
  void AddQuad(const std::array<Vertex2D, 4>& corners);
  void AddQuad(const Rect& area, const Rect& uv, Color32 color, const Mat4& transform = Mat4(1));
  /// The sprite at its own size, with the centre of the full picture at the transform's origin.
  void AddSprite(const Sprite& sprite, Color32 color, const Mat4& transform = Mat4(1));
};

}  // namespace morvaine
