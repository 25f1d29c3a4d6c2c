#pragma once

#include "animation_ui/animation_gate.h"
#include "game/presentation/behaviour_base.h"

namespace morvaine {

/// Owns the game's two gates, and ticks the combat when the animations of a step have played.
class MorvaineAnimationsManager final : public MorvaineBehaviourBase, public IKRIN {
 public:
  bool Inspect() override;

  /// Holds the change between the home base and the sea until the screen is covered.
  AnimationGateLock baseGateTransitionLock{0, 10};
  /// Holds the next step of a fight. Its wait stays pending while anything covers the fight.
  AnimationGateLock combatTurnBlockingAnimationsLock{0.3f, 10};

 private:
  void OnLateFrame() override;
};

}  // namespace morvaine
