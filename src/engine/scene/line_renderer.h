#pragma once

#include <vector>

#include "engine/graphics/triangle_list.h"
#include "engine/scene/renderer.h"

namespace morvaine {

/// A ribbon through world-space points, turned to face the camera.
class LineRenderer final : public Renderer {
 public:
  void Draw(const Camera& camera) override;

  std::vector<Vec3> points;
  /// In world units.
  float width = 0.1f;
  /// Of the first and the last point; those between are blended.
  Color startColor = Color::White();
  Color endColor = Color::White();

 private:
  TriangleList triangles_;
};

}  // namespace morvaine
