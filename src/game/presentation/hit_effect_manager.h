#pragma once

#include "game/presentation/behaviour_base.h"

namespace morvaine {

class HitEffectManager final : public MorvaineBehaviourBase {
 public:
  void ShowStatusEffects(const AppliedStatusEffectState&, bool, float) {}
};

}  // namespace morvaine
