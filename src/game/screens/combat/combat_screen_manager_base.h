#pragma once

#include "game/presentation/behaviour_base.h"

namespace morvaine {

class MorvaineCombatScreenManagerBase : public MorvaineBehaviourBase, public IKRIN {
 public:
  virtual void Fill() {}
  bool Inspect() override { return false; }
};

}  // namespace morvaine
