#pragma once

#include <vector>

#include "engine/scene/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "utilities/interfaces.h"

namespace morvaine {

/// One slice of scenery, which grows as the view passes through it and fades at both ends.
class DungeonLayer final : public IKRIN_ListInspect, public IGotDisplayName {
 public:
  void ManagedUpdate(int index) const;

  std::string NameForDisplayKRIN() const override;
  bool InspectInList(IInspectedList& list, int ind, int& edited) override;

  Ref<Transform> pivotTransform;
  Ref<SkeletonAnimation> animation;
  Ref<Renderer> animationMeshRenderer;
  Ref<SpriteRenderer> background;
};

/// A layered view of a journey. It moves itself, and so its layers, to bring the chosen depth to
/// z = 0; layers lie one unit apart.
class JourneyDungeonController final : public Component, public IKRIN {
 public:
  /// The controller that ran last.
  static inline Ref<JourneyDungeonController> instance;

  Vec3 TargePosition() const { return {0, 0, -depth}; }
  void SkipLerp() const;
  bool Inspect() override;

  std::shared_ptr<Texture> Background;
  std::vector<DungeonLayer> layers;  ///< Nearest first.
  int maxVisible = 3;
  int depth = 0;
  float adventureTime = 1;  ///< Seconds for one unit of depth.

 private:
  void OnFrame() override;
};

}  // namespace morvaine
