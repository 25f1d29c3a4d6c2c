/*
 * Answers a slot's questions from the combat service's current fight, so a key holds just a
 * position and a side, and its answers change as the fight moves on. The turn checks build on one
 * another: `IsCurrentAction` narrows `IsThisTurn` to one side, and `IsUsed` draws on both.
 */
#include "game/model/combat/module_keys.h"

#include "game/model/combat/combat_service.h"

namespace morvaine {
namespace {

RuzedeZezoService& Combat() { return ServiceAccess::CombatService(); }

}  // namespace

ModulePoolKeyStruct::ModulePoolKeyStruct(int position, const CombatCharacter& character)
    : ModulePoolKeyStruct(position, character.IsPlayer()) {}

std::shared_ptr<ModuleState> ModulePoolKeyStruct::ModuleState() const { return Combat()[*this]; }

std::shared_ptr<ModulePrototype> ModulePoolKeyStruct::ModulePrototype() const {
  return Combat().GetModulePrototype(*this);
}

bool ModulePoolKeyStruct::IsThisTurn() const {
  return Combat().RoundExecutionStarted() && index == Combat().turnIndex;
}

bool ModulePoolKeyStruct::IsCurrentAction() const {
  return IsThisTurn() && isPlayer == Combat().isPlayersCurrentTurn;
}

bool ModulePoolKeyStruct::IsUsed() const {
  if (index < Combat().turnIndex) return true;
  // With the player first and `turnIndex` 2, the player's slot 2 counts as used once the enemy is
  // acting there, while the enemy's slot 2 does not.
  return IsThisTurn() && !IsCurrentAction() && isPlayer == Combat().IsPlayerFirstTurn();
}

bool ModulePoolKeyStruct::CanAttack(const ActionInModuleIndex& actionIndex,
                                    std::shared_ptr<morvaine::ModuleState> moduleState,
                                    std::shared_ptr<ModuleActionState> actionState,
                                    std::shared_ptr<morvaine::ModulePrototype> moduleProt,
                                    std::shared_ptr<ModuleActionPrototype> actionProt) const {
  if (!moduleState) moduleState = ModuleState();
  // Stops before the action lookup, which needs a state and creates a missing action state on
  // demand.
  if (!moduleState || moduleState->IsStunned()) return false;
  if (!actionState) actionState = (*moduleState)[actionIndex];
  if (actionState->cooldown > 0) return false;
  if (!moduleProt) moduleProt = ModulePrototype();
  if (!moduleProt) return false;
  if (!actionProt) actionProt = moduleProt->GetAction(actionIndex);
  return actionProt && actionProt->stat != Stat::noeffect;
}

std::string ModulePoolKeyStruct::NameForDisplayKRIN() const {
  return isSet ? ModuleStateKey(index, isPlayer).NameForDisplayKRIN() : "Not Set";
}

}  // namespace morvaine
