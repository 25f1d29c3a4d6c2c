/*
 * Draws a skeleton's parts in the order the skeleton yields them, gathering neighbours that share
 * a material and a texture into one triangle batch. OnFrame advances the pose, and Draw only reads
 * it.
 */
#include "engine/skeleton/skeleton_animation.h"

#include "engine/core/time.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/transform.h"

namespace morvaine {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<SkeletonData> data) {
  SetData(std::move(data));
}

void SkeletonAnimation::OnFrame() {
  if (Skeleton* skeleton = GetSkeleton()) skeleton->Advance(Time::Delta());
}

void SkeletonAnimation::Draw(const Camera& /*camera*/) {
  const Skeleton* skeleton = GetSkeleton();
  if (!skeleton) return;

  const std::shared_ptr<Material> own = SharedMaterial();
  graphics::DrawOptions options{.model = GetTransform().LocalToWorld()};
  const auto flush = [&] {
    if (!batch_.IsEmpty()) graphics::DrawTriangles(batch_, options);
    batch_.Clear();
  };
  skeleton->ForEachPart([&](const Skeleton::Part& part) {
    const Material* material = part.additive ? Material::AdditiveSprite().get() : own.get();
    Texture* texture = part.sprite.GetTexture().get();
    // The pending sprites must go out before `options` changes, because the flush draws with
    // whatever it holds by then. At the first part the batch is still empty, so nothing is drawn.
    if (material != options.material || texture != options.texture) flush();
    options.material = material;
    options.texture = texture;
    batch_.AddSprite(part.sprite, ToColor32(part.color), part.matrix);
  });
  flush();
}

}  // namespace morvaine
