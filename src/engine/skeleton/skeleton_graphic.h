#pragma once

#include "engine/skeleton/skeleton_player.h"
#include "engine/ui/graphic.h"

namespace morvaine {

/// Shows a skeleton on a canvas, with its origin at the rect transform's pivot and one skeleton
/// unit to one canvas unit. The rectangle only matters to the pointer, which a new one lets
/// through.
class SkeletonGraphic final : public Graphic, public SkeletonPlayer {
 public:
  explicit SkeletonGraphic(std::shared_ptr<SkeletonData> data = nullptr);

  Component& AsComponent() override { return *this; }
  /// The figure reaches as far from the pivot as its bones do.
  bool StaysNearItsRect() const override { return false; }

 private:
  void OnFrame() override;
  /// Whatever was changed on the skeleton in this frame shows in this frame.
  void OnLateFrame() override { SetVerticesDirty(); }
  void PopulateMesh(UiMesh& mesh) override;
};

}  // namespace morvaine
