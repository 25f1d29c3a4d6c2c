#pragma once

#include <string>

#include "game/model/content/module_action_prototype.h"
#include "game/model/service_access.h"

namespace morvaine {

class CombatCharacter;

/// An effect that sits on a module and counts down at the end of each of that module's turns.
class AppliedStatusEffectState final : public MorvaineCombatClassBase, public IGotDisplayName {
 public:
  AppliedStatusEffectState() = default;
  explicit AppliedStatusEffectState(const ModuleActionPrototype& action, int value = 0)
      : stat(action.stat),
        target(action.appliedEffectTarget),
        turns(action.statusEffectTurns),
        value(value),
        isPositive(action.IsPositive()) {}

  bool IsTrue() const { return value > 0; }
  bool IsBinary() const { return ModuleActionDescriptorExtensions::ValueIsBinary(stat); }
  /// The signed value and the stat's inline icon, as rich text.
  std::string EffectDescription() const;

  /// Ticks once and counts down. True when that changed something, which is then shown; `myIndex`
  /// staggers the numbers of one module's effects.
  bool ApplyTo(CombatCharacter& to, int myIndex);

  std::string NameForDisplayKRIN() const override;

  Stat stat = Stat::noeffect;
  AppliedStatusEffectTarget target = AppliedStatusEffectTarget::none;
  int turns = 0;  ///< Left to run.
  int value = 0;
  bool isPositive = false;

 private:
  std::string ValueText() const;
};

}  // namespace morvaine
