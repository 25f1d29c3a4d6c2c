#pragma once

#include "game/model/combat/module_state.h"
#include "game/model/content/signed_text.h"

namespace morvaine {

/// The authority that decides each turn of the combat service's fight. A turn is rolled first and
/// applied after its animations, and the acting slot must not change in between.
class MorvaineServerEmulataor final : public MorvaineCombatClassBase, public IKRIN {
 public:
  /// Changes nothing in the fight.
  ModuleExecutionResult CalculateNextTurn() const;
  /// Carries the outcome out, ticks the acting module's status effects and passes the turn on.
  void Apply(const ModuleExecutionResult& roundLog) const;

  bool Inspect() override { return false; }
};

}  // namespace morvaine
