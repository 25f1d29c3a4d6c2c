#pragma once

#include <vector>

#include "game/presentation/mob_animator.h"
#include "game/presentation/skeletal_animation_utils.h"

namespace morvaine {

/// The sea behind the combat screen: the enemy, the props, and the swim that hides their change
/// between two encounters.
class MorvaineDungeonScene final : public MorvaineBehaviourBaseAutonomous,
                                   public IKRIN,
                                   public IAnimatedDelay {
 public:
  void Fill() override;
  void PlayTransition();

  bool FinishedBlockingAnimation() override { return !_playing; }
  float GetMaxAnimationTime() override { return 10; }
  bool Inspect() override;

  Ref<SceneObject> scenery;  ///< Everything else that is drawn only at sea.
  Ref<SceneObject> mobRoot;
  Ref<MorvaineMobAnimator> mobAnimator;
  std::vector<Ref<SceneObject>> dungeonProps;  ///< One shows in each encounter.
  Ref<SkeletonAnimation> transitionAnimation;
  AnimationReference startHide, keepHidden, finishHide;

 private:
  void OnFrame() override;

  bool _playing = false;  ///< Until the scene starts to show again.
};

}  // namespace morvaine
