/*
 * Rebuilds the ribbon for each camera, one quad per pair of neighbouring points, widened at right
 * angles to both the segment and the camera's forward axis.
 */
#include "engine/scene/line_renderer.h"

#include "engine/graphics/graphics.h"
#include "engine/scene/camera.h"
#include "engine/scene/transform.h"

namespace morvaine {

void LineRenderer::Draw(const Camera& camera) {
  const Vec3 view = camera.GetTransform().Forward();
  triangles_.Clear();
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec3 side = Normalized(glm::cross(view, points[i] - points[i - 1])) * (width / 2);
    const auto vertex = [&](std::size_t point, const Vec3& offset) {
      // Blends by index, not length: of five points, the third gets 0.5. The loop needs two
      // points, so the divisor is never zero.
      const float along = static_cast<float>(point) / static_cast<float>(points.size() - 1);
      return Vertex2D{points[point] + offset, ToColor32(Lerp(startColor, endColor, along))};
    };
    triangles_.AddQuad(
        {vertex(i - 1, -side), vertex(i - 1, side), vertex(i, side), vertex(i, -side)});
  }
  graphics::DrawTriangles(triangles_, {.material = SharedMaterial().get()});
}

}  // namespace morvaine
