#pragma once

#include "game/presentation/behaviour_base.h"

namespace morvaine {

class MorvaineDungeonSelector final : public MorvaineBehaviourBase {
 public:
  void Fill() {}
  bool selectionMade = false;
};

}  // namespace morvaine
