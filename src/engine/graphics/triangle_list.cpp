/*
 * Collects indexed triangles on the CPU: sprites become rectangles, rectangles become four
 * transformed corners, and the corner overload of `AddQuad` appends them.
 */
#include "engine/graphics/triangle_list.h"

#include "engine/graphics/sprite.h"

namespace morvaine {

void TriangleList::Clear() {
  vertices.clear();
  indices.clear();
}

void TriangleList::AddQuad(const std::array<Vertex2D, 4>& corners) {
  // Taken before the insertion, so indices point at the new corners: with 4 vertices present, they
  // are 4, 5, 6, 6, 7, 4.
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(first + corner);
}

void TriangleList::AddQuad(const Rect& area, const Rect& uv, Color32 color, const Mat4& transform) {
  const auto corner = [&](Vec2 at) {
    return Vertex2D{TransformPoint(transform, {area.Min() + area.Size() * at, 0}),
                    color,
                    {Vec4(uv.Min() + uv.Size() * at, 0, 0)}};
  };
  // Clockwise from bottom-left, as the other overload expects.
  AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void TriangleList::AddSprite(const Sprite& sprite, Color32 color, const Mat4& transform) {
  const Vec2 half = sprite.Size() / 2.0f;
  AddQuad(sprite.TrimWithin(Rect::FromMinMax(-half, half)), sprite.Uv(), color, transform);
}

}  // namespace morvaine
