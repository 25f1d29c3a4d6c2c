/*
 * Keeps one side's health, animation state, module states and pool order during a fight, and lets
 * the player and enemy variants supply prototypes and limits. A pool key names a position, which
 * the pool translates into a module key; that key then leads to the mutable ModuleState or the
 * shared prototype. ResetBattle must come before the rounds, as it sizes the pool and sets the
 * opening cooldowns. Each round then goes through OnStartRound, attack selection, played effects
 * and OnRoundEnd, which all work on the same module states.
 */
#include "game/model/combat/combat_character.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/model/combat/combat_service.h"
#include "game/model/progression/progression_data.h"

namespace morvaine {

void CombatCharacter::SetCurrentState(CharacterAnimatedState state) {
  ++characterStateVersion;
  _characterState = state;
}

// Only the upper end is capped. With 10 health left, a change of -15 stores -5, so tests for death
// must use <= 0.
void CombatCharacter::SetHealth(int health) { _health = std::min(health, MaxHealth()); }

ModulePoolKeyStruct CombatCharacter::GetModulePoolKey(const ModuleStateKey& module) const {
  return _modulesPool.GetModulePoolKey(module);
}

std::vector<ModuleStateKey> CombatCharacter::GetModuleStateKeys() const {
  std::vector<ModuleStateKey> keys;
  // Runs over the count the subclass reports, so sockets without a module get a key too. Users of
  // these keys have to check the prototype for null.
  for (int i = 0, count = GetModulesCount(); i < count; ++i) keys.emplace_back(i, IsPlayer());
  return keys;
}

std::vector<ModulePoolKeyStruct> CombatCharacter::GetModulePoolKeys() const {
  std::vector<ModulePoolKeyStruct> keys;
  keys.reserve(std::max(PoolSize(), 0));
  for (int position = 0; position < PoolSize(); ++position) keys.emplace_back(position, *this);
  return keys;
}

bool CombatCharacter::TryMove(const ModulePoolKeyStruct& key, int offset, int& newIndex) {
  return _modulesPool.TryMove(key, offset, newIndex);
}

std::shared_ptr<ModuleState> CombatCharacter::operator[](const ModuleStateKey& module) {
  // A negative index stands for no module and must not reach GetOrCreate, which would make a state
  // for it.
  return module.index < 0 ? nullptr : KrinIdExtensions::GetOrCreate(_moduleStates, module.index);
}

std::shared_ptr<ModuleState> CombatCharacter::GetModuleState(const ModulePoolKeyStruct& key) {
  // Goes through the pool first, so the same key reaches another module's state after the order
  // changes.
  return (*this)[_modulesPool[key]];
}

std::shared_ptr<ModulePrototype> CombatCharacter::GetModulePrototype(
    const ModulePoolKeyStruct& key) const {
  return GetModulePrototype(_modulesPool[key]);
}

std::shared_ptr<ModuleActionPrototype> CombatCharacter::GetEffect(
    const ModulePoolKeyStruct& key, const ActionInModuleIndex& action) const {
  return GetEffect(_modulesPool[key], action);
}

std::shared_ptr<ModuleActionPrototype> CombatCharacter::GetEffect(
    const ModuleStateKey& module, const ActionInModuleIndex& action) const {
  const auto prototype = GetModulePrototype(module);
  return prototype ? prototype->GetAction(action) : nullptr;
}

std::shared_ptr<ModuleActionPrototype> CombatCharacter::GetSelectedAction(
    const ModulePoolKeyStruct& key) {
  const auto state = GetModuleState(key);
  // The selection lives in the state while the action itself lives in the prototype, so both
  // lookups have to succeed.
  return state ? GetEffect(key, state->SelectedAction) : nullptr;
}

void CombatCharacter::ResetCharacter() {
  SetHealth(MaxHealth());
  // Writes the field directly, unlike SetCurrentState, so characterStateVersion stays as it was.
  // ResetBattle does the same.
  _characterState = CharacterAnimatedState::Idle;
}

void CombatCharacter::ResetBattle(int poolSize) {
  // Old states have to go before the loop below, which creates new ones through operator[] as it
  // writes the cooldowns. Health is left alone here, so the player's damage carries over from one
  // encounter to the next.
  _moduleStates.clear();
  _modulesPool.SetPoolSize(poolSize);
  for (const ModuleStateKey& module : GetModuleStateKeys()) {
    const auto prototype = GetModulePrototype(module);
    if (!prototype) continue;
    // An action begins ready only if startsCooledDown is set; otherwise its whole cd has to run
    // down first.
    for (const auto& [index, id] : prototype->GetEffectsAndKeys()) {
      const auto action = id.GetEntity();
      (*(*this)[module])[index]->cooldown = action->startsCooledDown ? 0 : action->cd;
    }
  }
  _characterState = CharacterAnimatedState::Appear;
}

void CombatCharacter::OnStartRound() {
  for (const ModulePoolKeyStruct& key : GetModulePoolKeys()) GetModuleState(key)->OnRoundStart(key);
}

void CombatCharacter::AutoSelectAttack() {
  for (const ModulePoolKeyStruct& key : GetModulePoolKeys()) {
    const auto prototype = GetModulePrototype(key);
    if (!prototype) continue;
    const auto state = GetModuleState(key);
    // Starts one past the last effect and decrements before each test, so the highest usable index
    // wins. With two effects it tries 1, then 0. If none can be used, the earlier selection stays.
    for (ActionInModuleIndex action(std::ssize(prototype->effects)); --action.index >= 0;) {
      if (key.CanAttack(action, state, nullptr, prototype)) {
        state->SelectedAction = action;
        break;
      }
    }
  }
}

void CombatCharacter::OnEffectPlayed(const ModulePoolKeyStruct& key) {
  const auto action = GetSelectedAction(key);
  // Actions without a cooldown are left untouched, so the extra round added below never applies to
  // them.
  if (!action || action->cd <= 0) return;
  // One more, because the end of this very round takes one off.
  GetModuleState(key)->SelectedActionState()->cooldown = limits::Add(action->cd, 1);
}

void CombatCharacter::OnRoundEnd() {
  for (const ModuleStateKey& module : GetModuleStateKeys()) ModifyCooldowns(module, -1);
}

// Shared by the round end, which passes -1, and by cooldown effects, which pass their own signed
// value. It covers every action of the module, not just the selected one.
void CombatCharacter::ModifyCooldowns(const ModuleStateKey& module, int by) {
  const auto prototype = GetModulePrototype(module);
  if (!prototype) return;
  for (const auto& [index, id] : prototype->GetEffectsAndKeys()) {
    (*this)[module]->ModifyCooldown(index, *id.GetEntity(), by);
  }
}

bool CombatCharacter::ApplyEffect(Stat stat, int value, const ModuleStateKey& target) {
  switch (stat) {
    case Stat::health:
      // Goes through SetHealth, so healing stops at MaxHealth.
      SetHealth(limits::Add(_health, value));
      return true;
    case Stat::cooldown:
      ModifyCooldowns(target, value);
      return true;
    // These stats change nothing here and return false without an error; a stat missing from the
    // switch is logged.
    case Stat::noeffect:
    case Stat::stun:
    case Stat::damageMod:
    case Stat::accuracyMod:
      return false;
  }
  Log::Error(BwUtils::F("Apply {0} effect is not implemented", stat));
  return false;
}

void CombatCharacter::ApplyDots(const ModulePoolKeyStruct& key) {
  const auto state = GetModuleState(key);
  if (!state) return;
  state->OnBeforeStatusEffectsExecuted();
  CombatCharacter& opponent = CombatService().GetCharacter(!IsPlayer());
  auto& effects = state->statusEffects;
  // Each effect is applied with its index in the list, so the list must keep its order during the
  // loop. Spent effects are therefore erased only afterwards.
  for (int i = static_cast<int>(effects.size()) - 1; i >= 0; --i) {
    effects[i].ApplyTo(effects[i].target == AppliedStatusEffectTarget::self ? *this : opponent, i);
  }
  std::erase_if(effects, [](const auto& effect) { return effect.turns <= 0; });
}

int PlayerState::MaxHealth() const {
  const auto revura = Progression().Revura();
  // Never below 1, so a reset player does not start out dead even when no Revura resolves.
  return revura ? std::max(1, revura->hp) : 1;
}

int PlayerState::GetModulesCount() const {
  const auto revura = Progression().Revura();
  // Counts capacity rather than filled slots. Without a Revura, the length of the equipped list
  // stands in for it.
  return revura ? revura->moduleCapacity : static_cast<int>(Progression().equippedModules.size());
}

std::shared_ptr<ModulePrototype> PlayerState::GetModulePrototype(const ModuleStateKey& key) const {
  return KrinIdExtensions::TryGetEntity(Progression()[key]);
}

void PlayerState::ResetBattle(int poolSize) {
  CombatCharacter::ResetBattle(poolSize);
  const auto revura = Progression().Revura();
  if (!revura) return Log::Error("No Revura prototype found");
  // Brings the saved list to the capacity that GetModulesCount reports. Without a Revura there is
  // no capacity to go by, so the list is left as it is.
  DeRader::ForceSetCount(Progression().equippedModules, revura->moduleCapacity);
}

void PlayerState::UuequipModules() {
  // Marks each slot as empty but keeps the slots, so the list length does not change.
  for (ModuleId& slot : Progression().equippedModules) slot.index = -1;
}

int EnemyState::MaxHealth() const {
  const auto mob = mobReff.GetEntity();
  // A mob that does not resolve gets 0 health, which TryEndEncounter in the combat service treats
  // as a defeat of the mob.
  return mob ? mob->hp : 0;
}

int EnemyState::GetModulesCount() const {
  const auto mob = mobReff.GetEntity();
  return mob ? static_cast<int>(mob->modules.size()) : 0;
}

std::shared_ptr<ModulePrototype> EnemyState::GetModulePrototype(const ModuleStateKey& key) const {
  const auto mob = mobReff.GetEntity();
  if (!mob) return nullptr;
  return KrinIdExtensions::TryGetEntity(DeRader::TryGetObj(mob->modules, key.index));
}

void EnemyState::ResetBattle(int poolSize) {
  CombatCharacter::ResetBattle(poolSize);
  // Refills the mob here as well, because the inspector can restart a fight without going through
  // ResetCharacter.
  SetHealth(MaxHealth());
  if (!mobReff.GetEntity()) Log::Error("No Mob prototype");
}

}  // namespace morvaine
