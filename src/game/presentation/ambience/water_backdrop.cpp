#include "game/presentation/ambience/water_backdrop.h"

#include "engine/graphics/graphics.h"
#include "engine/ui/canvas.h"

namespace morvaine {

WaterBackdrop::WaterBackdrop(std::shared_ptr<Material> material) {
  SetSharedMaterial(std::move(material));
}

void WaterBackdrop::Draw(const Camera& /*camera*/) {
  graphics::Blit(nullptr, &picture_, SharedMaterial().get());
  graphics::DrawQuad(Rect::FromMinMax(-Canvas::kSize / 2.0f, Canvas::kSize / 2.0f),
                     {.texture = &picture_, .opaque = true});
}

}  // namespace morvaine
