#pragma once

#include "animation_ui/animation_gate.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/model/combat/combat_character.h"
#include "game/presentation/behaviour_base.h"

namespace morvaine {

/// Spawns the enemy's skeleton and plays the enemy's animated state on it. It holds the combat gate
/// until an animation reaches its impact or its end.
class MorvaineMobAnimator final : public MorvaineBehaviourBase,
                                  public IAnimatedDelay,
                                  public IKRIN {
 public:
  /// Spawns the skeleton once for each encounter, when the mob is due on screen.
  void Fill(MorvaineDungeonScene& scene);
  void Play(CharacterAnimatedState state) { Play(state, ++_requestVersion); }

  bool FinishedBlockingAnimation() override;
  float GetMaxAnimationTime() override;
  bool Inspect() override;

  Ref<SceneObject> actualMobRoot;
  Vec3 MobScalteModificator{1.3f};
  Ref<SkeletonAnimation> skeletonInstance;

 private:
  void OnFrame() override;
  /// Does nothing unless `request` is the newest.
  void Play(CharacterAnimatedState state, int32_t request);
  void EventHandler(const std::string& event);
  void Despawn();

  Ref<MorvaineDungeonScene> _scene;
  MobId currentMob;
  int _encounter = -1;  ///< Tells two encounters with the same mob apart.
  int32_t _requestVersion = 0;
  CharacterAnimatedState _lastAnimation = CharacterAnimatedState::Idle;
  bool _finishedPlaying = true;
  int32_t _lastAnimatedState = -1;
};

}  // namespace morvaine
