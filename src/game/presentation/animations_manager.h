#pragma once

#include "animation_ui/animation_gate.h"
#include "game/presentation/behaviour_base.h"

namespace morvaine {

class MorvaineAnimationsManager final : public MorvaineBehaviourBase {
 public:
  AnimationGateLock baseGateTransitionLock{0, 10};
  AnimationGateLock combatTurnBlockingAnimationsLock{0.3f, 10};
};

}  // namespace morvaine
