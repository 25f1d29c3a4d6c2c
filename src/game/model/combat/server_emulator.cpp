/*
 * Decides a turn in two steps that both start from the acting slot. `CalculateNextTurn` checks
 * that the selected action can be used and rolls the hit and its value. `Apply` looks up the slot
 * and its action again, works out which modules receive the hit, lands it, ends the module's turn
 * and then passes the turn on.
 */
#include "game/model/combat/server_emulator.h"

#include "engine/core/log.h"
#include "game/model/combat/combat_service.h"

namespace morvaine {
namespace {

using Modules = std::vector<ModuleStateKey>;

/// None for a targeting that does not exist.
std::optional<Modules> ReceivingModules(const ModuleActionPrototype& action, CombatCharacter& actor,
                                        const ModulePoolKeyStruct& slot,
                                        const CombatCharacter& receiver) {
  using enum ModuleActionPrototype::ModuleTargeting;
  switch (action.moduleTargeting) {
    case none:
      // An empty list is a valid answer, unlike `nullopt`: a direct hit then goes to the side as a
      // whole.
      return Modules{};
    case MyCurrentModule:
      return Modules{actor[slot]};
    case selectedTargetsModule:
      return Modules{actor.GetModuleState(slot)->SelectedActionState()->TargetedModule()};
    case allTargetsModules:
      return receiver.GetModuleStateKeys();
  }
  return std::nullopt;
}

void LandHit(const ModuleExecutionResult& hit, const ModuleActionPrototype& action,
             CombatCharacter& receiver, const Modules& modules) {
  if (hit.IsAppliedEffect()) {
    for (const ModuleStateKey& module : modules) {
      if (const auto state = receiver[module]) state->statusEffects.emplace_back(action, hit.value);
    }
    return;
  }
  // With modules listed, the full value goes to each one: a hit of 5 on three modules makes three
  // calls with 5.
  if (modules.empty()) receiver.ApplyEffect(action.stat, hit.value);
  for (const ModuleStateKey& module : modules) receiver.ApplyEffect(action.stat, hit.value, module);
}

// Flips the side at every call, but moves the position on only after the second side. With the
// player first at position 0, the turns run player 0, enemy 0, player 1.
void PassTurn(RuzedeZezoService& combat) {
  const bool firstSideActed = combat.isPlayersCurrentTurn == combat.IsPlayerFirstTurn();
  combat.isPlayersCurrentTurn = !combat.isPlayersCurrentTurn;
  if (firstSideActed) return;

  // Passes over positions that are empty on both sides; one with a module on either side is still
  // played. After the last position `turnIndex` reaches `poolSize`.
  while (++combat.turnIndex < combat.poolSize &&
         !combat.GetModulePrototype({combat.turnIndex, false}) &&
         !combat.GetModulePrototype({combat.turnIndex, true})) {
    Log::Info("No modules this turn, skipping");
  }
}

}  // namespace

ModuleExecutionResult MorvaineServerEmulataor::CalculateNextTurn() const {
  const ModulePoolKeyStruct slot = CombatService().ActingSlot();
  CombatCharacter& actor = CombatService().GetCharacter(slot.isPlayer);
  const auto state = actor.GetModuleState(slot);
  const auto action = actor.GetSelectedAction(slot);

  ModuleExecutionResult result;
  // A slot without an action stops here, before `state` is read.
  result.executed =
      action && slot.CanAttack(state->SelectedAction, state, nullptr, nullptr, action);
  if (!result.executed) return result;
  result.action = ModuleActionId(action);
  result.isHit = action->RollIsHit((*state)[Stat::accuracyMod]);
  if (result.isHit) result.value = action->RollEffectValue((*state)[Stat::damageMod]);
  return result;
}

void MorvaineServerEmulataor::Apply(const ModuleExecutionResult& roundLog) const {
  RuzedeZezoService& combat = CombatService();
  const ModulePoolKeyStruct slot = combat.ActingSlot();
  CombatCharacter& actor = combat.GetCharacter(slot.isPlayer);

  // A refresh of the content may have taken the action away since the roll.
  if (const auto action = actor.GetSelectedAction(slot); action && roundLog.executed) {
    CombatCharacter& receiver = roundLog.IsSelf() ? actor : combat.GetCharacter(!slot.isPlayer);
    const auto modules = ReceivingModules(*action, actor, slot, receiver);
    if (!modules) {
      return Log::Error(
          BwUtils::F("Module Targeting: {0} not implemented", action->moduleTargeting));
    }
    if (roundLog.isHit) LandHit(roundLog, *action, receiver, *modules);
    // Runs after a miss too, as long as the action executed.
    actor.OnEffectPlayed(slot);
  }

  if (const auto state = actor.GetModuleState(slot)) state->lastRoundResult = roundLog;
  actor.OnModuleTurnEnd(slot);
  PassTurn(combat);
}

}  // namespace morvaine
