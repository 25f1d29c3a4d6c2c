/*
 * Answers a card's questions by joining its pool key with the current state of the combat service.
 * The key leads to the character, and the character to the key of the module's state. The
 * targeting questions build on each other, and `CurrentState` ranks their answers into one state.
 * `GetStateColor` reads the stored `StateColor` instead, so that has to be refreshed first, as the
 * card does in its `Fill`.
 */
#include "game/screens/combat/pool_element_data.h"

#include "game/model/combat/combat_service.h"
#include "inspector_gui/krin.h"

namespace morvaine {
namespace {

RuzedeZezoService& Combat() { return ServiceAccess::CombatService(); }

}  // namespace

CombatCharacter* PoolElementData::Character() const { return Combat().GetCharacter(modulePoolKey); }

CombatCharacter& PoolElementData::OpponentCharacter() const {
  return Combat().GetCharacter(!IsPlayer());
}

ModuleStateKey PoolElementData::ModuleStateKey() const {
  const CombatCharacter* character = Character();
  // Inside the struct the method's name hides the type's, hence the `morvaine::`.
  return character ? (*character)[modulePoolKey] : morvaine::ModuleStateKey();
}

std::shared_ptr<ModuleState> PoolElementData::ModuleState() const {
  return modulePoolKey.ModuleState();
}

std::shared_ptr<ModulePrototype> PoolElementData::ModulePrototype() const {
  return modulePoolKey.ModulePrototype();
}

std::shared_ptr<ModuleActionPrototype> PoolElementData::ActionPrototype() const {
  const auto module = ModulePrototype();
  return module ? module->GetAction(ActionIndex) : nullptr;
}

bool PoolElementData::CanBeTarget() const {
  // The side being targeted must be the card's own, and the position must hold a module, so an
  // empty one cannot be picked.
  return Combat().IsSelectingTarget() && Combat().TargetingPlayer() == IsPlayer() &&
         ModulePrototype();
}

bool PoolElementData::CurrentlyTargeted() const {
  if (!CanBeTarget()) return false;
  const auto pending = Combat().TargeterActionState();
  // Null-checked, as there may be no action waiting even while a target can be chosen.
  return pending && pending->TargetedModule().SameAs(ModuleStateKey());
}

bool PoolElementData::AmICurrentTargeter() const {
  return IsPlayer() && modulePoolKey.SameAs(Combat().currentTargeter);
}

PoolElementData::CellStateColor PoolElementData::CurrentState() const {
  // Targeting comes before the round's progress because it can also happen while a round plays.
  // The order matters within it too: a targeted card can also be targeted again, so the narrower
  // state is tested first.
  if (Combat().IsSelectingTarget()) {
    if (AmICurrentTargeter()) return CellStateColor::IAmTargeting;
    if (CurrentlyTargeted()) return CellStateColor::CurrentlyTargeted;
    return CanBeTarget() ? CellStateColor::CanBeTargeted : CellStateColor::BlockedFromTargeting;
  }
  if (!Combat().RoundExecutionStarted()) return CellStateColor::Arranging;
  // A used turn counts as used even if it were also current.
  if (IsUsed()) return CellStateColor::Used;
  return IsCurrent() ? CellStateColor::NextInQueue : CellStateColor::InQueue;
}

Color PoolElementData::GetStateColor(bool isPlayer) const {
  // `isPlayer` matters just while cards are arranged: the player's are white and the enemy's grey.
  switch (StateColor) {
    case CellStateColor::Used:
      return Color::Grey();
    case CellStateColor::NextInQueue:
    case CellStateColor::IAmTargeting:
      return {0, 1, 0};
    case CellStateColor::InQueue:
      return {0, 0, 1};
    case CellStateColor::Arranging:
      return isPlayer ? Color::White() : Color::Grey();
    case CellStateColor::CanBeTargeted:
      return Color::White();
    case CellStateColor::CurrentlyTargeted:
      return {0, 1, 1};
    case CellStateColor::BlockedFromTargeting:
      // Goes on to the black below. With no `default`, a compiler can warn when a new state is
      // left out.
      break;
  }
  return Color::Black();
}

bool PoolElementData::Inspect() {
  krin::nl(BwUtils::F("Module Pool Key: {0}", modulePoolKey.NameForDisplayKRIN()));
  krin::nl(BwUtils::F("Module State Key: {0}", ModuleStateKey().NameForDisplayKRIN()));
  return false;
}

}  // namespace morvaine
