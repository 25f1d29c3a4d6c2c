#pragma once

#include "engine/graphics/triangle_list.h"
#include "engine/scene/renderer.h"
#include "engine/skeleton/skeleton_player.h"

namespace morvaine {

/// Shows a skeleton in the scene, one skeleton unit to one local unit. A material of the renderer
/// replaces the default one of the parts that are not additive.
class SkeletonAnimation final : public Renderer, public SkeletonPlayer {
 public:
  explicit SkeletonAnimation(std::shared_ptr<SkeletonData> data = nullptr);

  Component& AsComponent() override { return *this; }
  void Draw(const Camera& camera) override;

 private:
  void OnFrame() override;

  TriangleList batch_;
};

}  // namespace morvaine
