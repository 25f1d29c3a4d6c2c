#include "game/presentation/ambience/water_backdrop.h"

#include <cmath>

#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/ui/canvas.h"

namespace morvaine {
namespace {

/// The height, in fractions of the view, where the water's shader starts the web of light.
constexpr float kWebStart = 0.68f;

}  // namespace

WaterBackdrop::WaterBackdrop(std::shared_ptr<Material> material) {
  SetSharedMaterial(std::move(material));
}

void WaterBackdrop::Draw(const Camera& /*camera*/) {
  const std::shared_ptr<Material> material = SharedMaterial();
  if (material && material != deepOf_.lock()) {
    deep_ = material->Clone();
    deep_->Keywords().Set("_Morvaine_Below_Web", true);
    deepOf_ = material;
  }
  if (material) {
    // The rows whose middle lies below the web's start, less one.
    const float height = static_cast<float>(picture_.Height());
    const float below = std::floor(kWebStart * height - 0.5f) / height;
    const graphics::StateScope scope;
    graphics::SetTarget({std::shared_ptr<void>(), &picture_});
    graphics::SetViewProjection(graphics::Orthographic({0, 0, 1, 1}));
    graphics::SetInvertCulling(false);
    // The shader reads where it is from its texture coordinates.
    for (const auto& [rows, drawing] : {std::pair(Rect{0, 0, 1, below}, deep_.get()),
                                        std::pair(Rect{0, below, 1, 1 - below}, material.get())}) {
      TriangleList quad;
      quad.AddQuad(rows, rows, ToColor32(Color::White()));
      graphics::DrawTriangles(quad, {.material = drawing});
    }
  }
  graphics::DrawQuad(Rect::FromMinMax(-Canvas::kSize / 2.0f, Canvas::kSize / 2.0f),
                     {.texture = &picture_, .opaque = true});
}

}  // namespace morvaine
