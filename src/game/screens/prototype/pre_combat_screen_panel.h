#pragma once

#include "game/presentation/behaviour_base.h"

namespace morvaine {

class PreCombatScreenPanel final : public MorvaineBehaviourBase {
 public:
  void Fill() {}
  Ref<morvaine::DetailsPanel> detailsPanel;
};

}  // namespace morvaine
