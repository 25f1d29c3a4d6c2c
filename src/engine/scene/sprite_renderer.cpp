/*
 * Rebuilds a one-sprite triangle list at every draw and submits it with the object's matrix, so a
 * new sprite or colour shows at the next draw.
 */
#include "engine/scene/sprite_renderer.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/transform.h"

namespace morvaine {

void SpriteRenderer::Draw(const Camera&) {
  const Color32 color = ToColor32(color_);
  if (!IsAlive(sprite_) || color.a == 0) return;
  quad_.Clear();
  quad_.AddSprite(*sprite_, color);
  const Material* material = SharedMaterial().get();
  // Opaque needs all three: no material, an opaque sprite and full alpha; 254 already fails.
  graphics::DrawTriangles(quad_, {.material = material,
                                  .texture = sprite_->GetTexture().get(),
                                  .properties = &GetPropertyBlock(),
                                  .model = GetTransform().LocalToWorld(),
                                  .opaque = !material && sprite_->IsOpaque() && color.a == 255});
}

}  // namespace morvaine
