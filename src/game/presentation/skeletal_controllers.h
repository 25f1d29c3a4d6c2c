#pragma once

// The two full-screen animations that hold a gate while they play.

#include "animation_ui/animation_gate.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "game/model/combat/combat_character.h"
#include "game/presentation/behaviour_base.h"
#include "game/presentation/skeletal_animation_utils.h"

namespace morvaine {

class MorvaineSkeletalControllerBase : public MorvaineBehaviourBase, public IKRIN {
 public:
  bool Inspect() override;
};

/// The gate that closes over the screen between the home base and the sea.
class MorvaineSceneChangeAnimation final : public MorvaineSkeletalControllerBase,
                                           public IAnimatedDelay {
 public:
  enum class State { Nothing, Closing, WaitingClosed, Opening };

  bool FinishedBlockingAnimation() override { return state == State::WaitingClosed; }
  float GetMaxAnimationTime() override { return 10; }
  bool Inspect() override;

  Ref<SkeletonGraphic> graphic;  ///< Disabled while the gate is open.
  AnimationReference exitingClose, exitingFill, exitingOpen;
  AnimationReference enteringClose, enteringFill, enteringOpen;
  State state = State::Nothing;

 private:
  void OnEnable() override { graphic->SetEnabled(false); }
  void OnFrame() override;
  void Close();
  void Open();

  bool _exiting = false;  ///< The player is leaving the base.
};

/// Shows what happens to the player's vessel, and makes the enemy react to the player's attacks.
class MorvaineHitsAnimations final : public MorvaineSkeletalControllerBase, public IAnimatedDelay {
 public:
  void Play(CharacterAnimatedState state);
  /// Empty for a state that has no effect.
  static std::string GetAnimationName(CharacterAnimatedState state);

  bool FinishedBlockingAnimation() override { return _doneBlocking || !skeleton->IsRunning(); }
  float GetMaxAnimationTime() override { return 1.5f; }
  bool Inspect() override;

  Ref<SkeletonAnimation> skeleton;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnEvent(const std::string& event);

  bool _doneBlocking = true;
  int32_t _effectsPlayed = 0;
  int32_t _lastAnimatedState = -1;
  CharacterAnimatedState _anim = CharacterAnimatedState::Idle;
};

}  // namespace morvaine
