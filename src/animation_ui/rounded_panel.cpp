/*
 * Overrides what a corner value of 1 stands for, so that corners are measured in canvas units, and
 * draws a linked-corner outline as a ring of eight vertices instead of the base class's mesh.
 */
#include "animation_ui/rounded_panel.h"

#include <algorithm>

#include "engine/graphics/material.h"
#include "engine/ui/canvas.h"

namespace morvaine {

RoundedPanel::RoundedPanel(float radius, Style style) : radius_(radius) {
  feedPositionData = false;
  SetAllCorners(1);
  if (style == Style::Outline) SetMaterial(SharedMaterial("Outline"));
}

float RoundedPanel::FullRadius() const { return std::min(radius_, RoundedGraphic::FullRadius()); }

void RoundedPanel::PopulateMesh(UiMesh& mesh) {
  static const PropertyId kThickness("_Thickness");
  // How far a corner's arc cuts in along both axes, as a fraction of its radius.
  constexpr float kArcInset = 0.293f;

  const Canvas* canvas = GetCanvas();
  const Vec2 size = GetRectTransform().Size();
  const bool isOutline = GetMaterial() == SharedMaterial("Outline");
  // The ring builds every vertex for corner 0, which is right only while the corners are linked,
  // and it divides by the size.
  if (!isOutline || !LinkedCorners() || !canvas || size.x <= 0 || size.y <= 0) {
    return RoundedGraphic::PopulateMesh(mesh);
  }

  // Both of the line's edges get the room that their anti-aliasing needs.
  const float pixel = 1 / canvas->PixelsPerUnit();
  const float depth = GetMaterial()->GetFloat(kThickness) + FullRadius() * kArcInset + pixel;
  // Negative, so the outer vertices land half a pixel outside the rectangle.
  const Vec2 outer = -0.5f * pixel / size;
  // The cap lets the inner vertices meet in the middle but not cross.
  const Vec2 inner = glm::min(depth / size, 0.5f);

  TriangleList& list = mesh.Use();
  const Vertex2D common = CommonVertex();
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    const Vec2 inward = 1.0f - 2.0f * corner;
    const auto first = static_cast<std::uint32_t>(list.vertices.size());
    // Vertices come in pairs, outer then inner. At the fourth corner first is 6, so next is (6 +
    // 2) % 8 = 0, which closes the ring.
    const std::uint32_t next = (first + 2) % 8;
    list.vertices.push_back(VertexAt(common, corner + inward * outer, 0));
    list.vertices.push_back(VertexAt(common, corner + inward * inner, 0));
    list.indices.insert(list.indices.end(), {first, next, next + 1, next + 1, first + 1, first});
  }
}

}  // namespace morvaine
