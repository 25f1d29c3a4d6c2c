#pragma once

#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/presentation/behaviour_base.h"

namespace morvaine {

/// What the player sees in the base while no window is open.
class HomeBaseController final : public MorvaineBehaviourBase {
 public:
  void Fill() const;
  void OnStartClick() const;
  /// Plays one of the character's idle animations; another follows when it ends.
  void AnimationRecursion();

  Ref<Image> revuraIcon;
  Ref<Label> revuraHealth;
  Ref<Image> bestiaryWarning;  ///< Shows while a research could be running and none is.
  Ref<SkeletonGraphic> skeletonGraphic;

 private:
  void OnEnable() override { AnimationRecursion(); }
  void OnLateFrame() override;

  bool animationIsPlaying = false;
};

}  // namespace morvaine
