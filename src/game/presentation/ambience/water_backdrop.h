#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/render_texture.h"
#include "engine/scene/renderer.h"

namespace morvaine {

/// Fills the canvas's area with its material. Water has no sharp edges, so the shader runs over a
/// small texture that is then enlarged, and its cost does not grow with the window; into a target
/// of the texture's size, such as a camera's coarse picture, it runs straight.
class WaterBackdrop final : public Renderer {
 public:
  explicit WaterBackdrop(std::shared_ptr<Material> material);

  void Draw(const Camera& camera) override;
  /// The whole area, where the camera sees it upright: the enlarged picture is drawn opaque.
  std::vector<Rect> OpaquePixels(const Camera& camera) override;

 private:
  /// The texels of the picture that no pixel left to draw samples, once it is stretched over
  /// `area`.
  std::vector<Rect> HiddenTexels(const Camera& camera, const Rect& area) const;

  /// Whether the current target is a picture of `area` of the picture's own size, which the water
  /// can then be drawn into straight away.
  bool TargetIsPictureSized(const Rect& area) const;

  RenderTexture picture_{216, 384};
  /// The material, for the rows below the web of light under the surface, which it leaves out.
  std::shared_ptr<Material> deep_;
  std::weak_ptr<Material> deepOf_;
};

}  // namespace morvaine
