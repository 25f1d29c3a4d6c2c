#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/screens/combat/combat_screen_manager_base.h"

namespace morvaine {

/// The developers' combat screen: every number is text, and a button takes each step.
class MorvainePrototypeCombatUiController final : public MorvaineCombatScreenManagerBase {
 public:
  void Fill() override;

  Ref<Label> CombatStatus, PlayerHealth, EnemyHealth;
  Ref<Button> nextTurnButton;
};

}  // namespace morvaine
