#pragma once

#include "game/presentation/behaviour_base.h"

namespace morvaine {

class CombatResultPopUp final : public MorvaineBehaviourBase {
 public:
  void Fill() {}
};

}  // namespace morvaine
