/*
 * Feeds the parts of a skeleton into a canvas mesh, each with its own texture and matrix, and
 * advances the pose once per frame. Without a skeleton it adds nothing.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"

namespace morvaine {

SkeletonGraphic::SkeletonGraphic(std::shared_ptr<SkeletonData> data) {
  SetData(std::move(data));
  SetRaycastTarget(false);
}

void SkeletonGraphic::OnFrame() {
  if (Skeleton* skeleton = GetSkeleton()) skeleton->Advance(Time::Delta());
}

void SkeletonGraphic::PopulateMesh(UiMesh& mesh) {
  if (!GetSkeleton()) return;
  GetSkeleton()->ForEachPart([&](const Skeleton::Part& part) {
    // Multiplying by the graphic's colour lets one setting tint the whole figure.
    mesh.Use(part.sprite.GetTexture(), part.additive ? Material::AdditiveSprite() : nullptr)
        .AddSprite(part.sprite, ToColor32(part.color * GetColor()), part.matrix);
  });
}

}  // namespace morvaine
