#pragma once

#include <memory>
#include <vector>

#include "game/model/combat/module_keys.h"
#include "game/model/combat/status_effect.h"

namespace morvaine {

enum class ActionStatIcons;

/// The outcome of one module's turn.
struct ModuleExecutionResult {
  /// The action lands on the acting side.
  bool IsSelf() const;
  /// The action attaches a status effect.
  bool IsAppliedEffect() const;

  bool executed = false;
  bool isHit = false;
  int value = 0;          ///< 0 unless it hit.
  ModuleActionId action;  ///< Unset unless it executed.
};

/// One action of one module during an encounter.
class ModuleActionState final : public MorvaineCombatClassBase, public IKRIN {
 public:
  const ModuleStateKey& TargetedModule() const { return _targetedModule; }
  /// Also sets `setByPlayer`.
  void SetTargetedModule(const ModuleStateKey& target);

  /// Stops at 0. An action that has no cooldown cannot be given one.
  void ModifyCooldown(const ModuleActionPrototype& prototype, int by);
  /// Forgets the chosen target and takes the module nearest to the action's own position.
  void OnRoundStart(const ModulePoolKeyStruct& key, const ModuleActionPrototype& prototype);

  bool Inspect() override;

  int cooldown = 0;          ///< Rounds until it may be used.
  bool setByPlayer = false;  ///< The target of this round has been chosen, or asked for.

 private:
  void AutoSetTargetedModule(const ModulePoolKeyStruct& key,
                             const ModuleActionPrototype& prototype);

  ModuleStateKey _targetedModule;
};

/// One module during an encounter.
class ModuleState final : public MorvaineCombatClassBase, public IKRIN, public IGotDisplayName {
 public:
  /// Made on demand; throws for a negative index.
  std::shared_ptr<ModuleActionState> operator[](const ActionInModuleIndex& action);
  std::shared_ptr<ModuleActionState> SelectedActionState() { return (*this)[SelectedAction]; }
  /// Null when there is no such effect.
  AppliedStatusEffectState* operator[](const AppliedEffectIndex& effect);
  /// The sum of the effects on a stat.
  int operator[](Stat stat) const { return GetSumBy(stat, AppliedStatusEffectTarget::none); }

  /// The sum of the effects on a stat that have the given target, or any target for `none`.
  int GetSumBy(Stat stat, AppliedStatusEffectTarget target) const;
  /// The same as it stood before the effects ticked in this round.
  int GetOutdatedSumBy(Stat stat, AppliedStatusEffectTarget target) const;
  bool IsStunned() const { return GetStunTurns() > 0; }
  int GetStunTurns() const;
  /// The effects shown under `Damage`, `Chance`, `DamageOverTime` or `HealOverTime`.
  std::vector<AppliedStatusEffectState> GetListBy(ActionStatIcons icon) const;

  void ModifyCooldown(const ActionInModuleIndex& action, const ModuleActionPrototype& prototype,
                      int by);
  void OnRoundStart(const ModulePoolKeyStruct& key);
  void OnBeforeStatusEffectsExecuted() { statusEffectsBeforeExecution = statusEffects; }

  std::string NameForDisplayKRIN() const override;
  bool Inspect() override;

  std::vector<AppliedStatusEffectState> statusEffects;
  std::vector<AppliedStatusEffectState> statusEffectsBeforeExecution;
  ActionInModuleIndex SelectedAction{0};
  ModuleExecutionResult lastRoundResult;

 private:
  std::vector<std::shared_ptr<ModuleActionState>> _actionStates;
  int _inspectedStatusEffect = -1;
  int _inspectedAction = -1;
};

}  // namespace morvaine
