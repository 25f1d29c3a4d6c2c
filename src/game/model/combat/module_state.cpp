/*
 * Keeps what a fight changes about a module: the status effects on it, and each action's cooldown
 * and target. The sums over the status effects feed the accuracy and damage rolls of a turn.
 * `OnRoundStart` aims the module's actions afresh and drops the snapshot of the effects, which
 * `OnBeforeStatusEffectsExecuted` takes and `GetOutdatedSumBy` reads.
 */
#include "game/model/combat/module_state.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/model/combat/combat_service.h"
#include "game/model/content/asset_catalogue.h"

namespace morvaine {
namespace {

using Effects = std::vector<AppliedStatusEffectState>;

bool Matches(const AppliedStatusEffectState& effect, Stat stat, AppliedStatusEffectTarget target) {
  return effect.stat == stat &&
         (target == AppliedStatusEffectTarget::none || effect.target == target);
}

int Sum(const Effects& effects, Stat stat, AppliedStatusEffectTarget target) {
  int sum = 0;
  for (const auto& effect : effects) {
    if (Matches(effect, stat, target)) sum = limits::Add(sum, effect.value);
  }
  return sum;
}

// Takes the list by value, so the erasing works on a copy and the module keeps its effects.
Effects Matching(Effects effects, Stat stat, AppliedStatusEffectTarget target) {
  std::erase_if(effects, [&](const auto& effect) { return !Matches(effect, stat, target); });
  return effects;
}

}  // namespace

bool ModuleExecutionResult::IsSelf() const {
  const auto prototype = action.GetEntity();
  return prototype && prototype->TargetsOwnSide();
}

bool ModuleExecutionResult::IsAppliedEffect() const {
  const auto prototype = action.GetEntity();
  return prototype && prototype->effectType == ModuleActionPrototype::EffectType::statusEffect;
}

void ModuleActionState::SetTargetedModule(const ModuleStateKey& target) {
  _targetedModule = target;
  setByPlayer = true;
}

void ModuleActionState::ModifyCooldown(const ModuleActionPrototype& prototype, int by) {
  // A prototype with `cd` 0 forces the cooldown to 0 whatever `by` is; otherwise a cooldown of 1
  // changed by -3 stops at 0.
  cooldown = prototype.cd == 0 ? 0 : std::max(0, limits::Add(cooldown, by));
}

void ModuleActionState::OnRoundStart(const ModulePoolKeyStruct& key,
                                     const ModuleActionPrototype& prototype) {
  setByPlayer = false;
  AutoSetTargetedModule(key, prototype);
}

// Searches the target side from the action's own position to the end of the pool, then backwards
// from just before it. For position 2 in a pool of 5 the order is 2, 3, 4, 1, 0. When no position
// holds a module, the previous target stays.
void ModuleActionState::AutoSetTargetedModule(const ModulePoolKeyStruct& key,
                                              const ModuleActionPrototype& prototype) {
  const CombatCharacter& side = CombatService().SideTargetedBy(key, prototype);
  const auto tryAim = [&](int position) {
    const ModuleStateKey module = side[ModulePoolKeyStruct(position, side)];
    // The pool can be longer than this side's module list, so a position may name no module and is
    // passed over.
    if (!side.GetModulePrototype(module)) return false;
    _targetedModule = module;
    return true;
  };
  for (int position = key.index; position < side.PoolSize(); ++position) {
    if (tryAim(position)) return;
  }
  for (int position = key.index - 1; position >= 0; --position) {
    if (tryAim(position)) return;
  }
}

std::shared_ptr<ModuleActionState> ModuleState::operator[](const ActionInModuleIndex& action) {
  return KrinIdExtensions::GetOrCreate(_actionStates, action.index);
}

AppliedStatusEffectState* ModuleState::operator[](const AppliedEffectIndex& effect) {
  return DeRader::TryGetObj(statusEffects, effect.index);
}

int ModuleState::GetSumBy(Stat stat, AppliedStatusEffectTarget target) const {
  return Sum(statusEffects, stat, target);
}

int ModuleState::GetOutdatedSumBy(Stat stat, AppliedStatusEffectTarget target) const {
  // After a round start the snapshot is empty until `OnBeforeStatusEffectsExecuted`, and until
  // then the live list is the one to read.
  return Sum(statusEffectsBeforeExecution.empty() ? statusEffects : statusEffectsBeforeExecution,
             stat, target);
}

int ModuleState::GetStunTurns() const {
  int turns = 0;
  for (const auto& effect : statusEffects) {
    // Stuns overlap and do not add up: with 1 and 3 turns left the result is 3.
    if (effect.stat == Stat::stun) turns = std::max(turns, effect.turns);
  }
  return turns;
}

Effects ModuleState::GetListBy(ActionStatIcons icon) const {
  using enum AppliedStatusEffectTarget;
  switch (icon) {
    case ActionStatIcons::Damage:
      return Matching(statusEffects, Stat::damageMod, none);
    case ActionStatIcons::Chance:
      return Matching(statusEffects, Stat::accuracyMod, none);
    // Health effects are told apart by target, not by the sign of their value; one with the target
    // `none` appears under neither icon.
    case ActionStatIcons::DamageOverTime:
      return Matching(statusEffects, Stat::health, opponent);
    case ActionStatIcons::HealOverTime:
      return Matching(statusEffects, Stat::health, self);
    default:
      Log::Error(BwUtils::F("{0} Stat effect type not implemented", icon));
      return {};
  }
}

void ModuleState::ModifyCooldown(const ActionInModuleIndex& action,
                                 const ModuleActionPrototype& prototype, int by) {
  (*this)[action]->ModifyCooldown(prototype, by);
}

void ModuleState::OnRoundStart(const ModulePoolKeyStruct& key) {
  if (const auto module = key.ModulePrototype()) {
    for (const auto& [index, action] : module->GetEffectsAndKeys()) {
      (*this)[index]->OnRoundStart(key, *action.GetEntity());
    }
  }
  statusEffectsBeforeExecution.clear();
}

std::string ModuleState::NameForDisplayKRIN() const {
  return BwUtils::F("Selected: {0} {1}", SelectedAction.index,
                    statusEffects.empty() ? "" : BwUtils::F("Effect: {0}", statusEffects.size()));
}

}  // namespace morvaine
