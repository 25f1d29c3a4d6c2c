/*
 * Draws the debug panels for a running fight and lets them edit it. The service panel nests a
 * panel for each character, which in turn shows its pool order, module states and action states.
 * Edits that need side effects go through the ordinary setters, while plain values are edited in
 * place. Most panels return a ChangeWatch that spans their drawing, and the _inspected fields
 * remember which section is open between draws.
 */
#include "game/model/combat/combat_service.h"
#include "game/model/content/prototypes_data_asset.h"
#include "game/model/limited_edit.h"
#include "game/model/progression/progression_data.h"
#include "inspector_gui/krin.h"

namespace morvaine {
namespace {

// The format receives current and maximum health in that order, and open keeps the foldout's state
// for the caller.
void InspectCharacter(std::string_view format, CombatCharacter& character, bool& open) {
  if (krin::foldout(BwUtils::F(format, character.Health(), character.MaxHealth()), open).nl()) {
    krin::Nested_Inspect(character).nl();
  }
}

/// A button, or while it is not `active` only its place.
bool ClickIf(bool active, icon id) {
  if (active) return krin::Click(id);
  krin::write(id == icon::Up ? icon::UpLast : icon::DownLast);
  return false;
}

}  // namespace

bool RuzedeZezoService::Inspect() {
  const krin::ChangeWatch changed;
  // Edits a copy, so that SetCombatState can still compare the new state with the old one and mark
  // the layout dirty.
  if (auto state = _combatState; krin::editEnum("Current state: ", state).nl()) {
    SetCombatState(state);
  }
  // Takes the same path as normal play, so it does nothing while a gate waits, in the base or
  // during a tutorial.
  if (krin::Click("Next Turn")) NextRoundOrTurn();
  // Restarts the fight against the same mob: the mob gets full health, while the player keeps the
  // present value.
  if (krin::Click("Reset Combat").nl()) StartMobCombat();
  InspectCharacter("Player HP:{0}/{1}", player, _showPlayer);
  InspectCharacter("Enemy HP:{0}/{1}", enemy, _showEnemy);
  if (krin::foldout(BwUtils::F("Turn {0} [Round: {1}]", turnIndex, roundIndex), _showTurn).nl()) {
    krin::nl(BwUtils::F("Player's Turn: {0}", IsPlayerFirstTurn()));
  }
  return changed;
}

bool CombatCharacter::Inspect() {
  auto state = _characterState;
  const bool changed = krin::editEnum("Character Animation state", state).nl();
  // The copy goes back through the setter because animators rely on the version it raises.
  if (changed) SetCurrentState(state);
  return changed;
}

void CombatCharacter::InspectOrder() {
  _modulesPool.Inspect(*this);
  if (krin::Click("Auto-Select").nl()) AutoSelectAttack();
}

bool PlayerState::Inspect() {
  const krin::ChangeWatch changed;
  CombatCharacter::Inspect();
  // -1 means that no section is open. The order is drawn only then, so an entered section has the
  // panel to itself; the numbers 0 to 2 below identify the sections and must differ.
  if (_inspectedStuff == -1) InspectOrder();
  RuzedeZezoProgressionData& progression = Progression();
  krin::enter_Inspect("Revura", progression.revuraReference, _inspectedStuff, 0).nl();
  if (krin::enter_List("Modules", progression.equippedModules, _inspectedModule, _inspectedStuff, 1)
          .nl()) {
    // A save with more slots than there are sockets would not load.
    DeRader::TryRemoveTill(progression.equippedModules, limits::kMaxModules);
  }
  krin::enter_List("Module states", _moduleStates, _inspectedModleState, _inspectedStuff, 2).nl();
  return changed;
}

bool EnemyState::Inspect() {
  const krin::ChangeWatch changed;
  CombatCharacter::Inspect();
  // As in the player's panel, the mob picker and the order give way to an opened section.
  if (_inspectedStuff == -1) {
    krin::select_iGotIndex("Mob", mobReff.index, Prototypes().mobs).nl();
    // The warning matters because such a mob has neither health nor modules.
    if (!mobReff.GetEntity()) krin::writeWarning("Prototype not found");
    InspectOrder();
  }
  krin::enter_List("Module states", _moduleStates, _inspectedModleState, _inspectedStuff, 0).nl();
  return changed;
}

bool RuzedeZezoModulesPool::Inspect(CombatCharacter& owner) {
  const krin::ChangeWatch changed;
  // The pool has two views: one module's prototype, or the list of positions.
  // _inspectedModuleIndex decides which.
  if (InspectingModule()) {
    const auto module = owner.GetModulePrototype(_inspectedModuleIndex);
    // Also leaves the detail view when the module no longer resolves. The second test below then
    // keeps a null prototype from being drawn.
    if (krin::Click(icon::Exit).nl() || !module) _inspectedModuleIndex = {};
    if (InspectingModule()) krin::Nested_Inspect(module).nl();
    return changed;
  }
  // The keys are a separate list of positions, so a move during the loop does not disturb it. A
  // row drawn after its own click already shows the module that moved in.
  for (const ModulePoolKeyStruct& key : owner.GetModulePoolKeys()) {
    // The ends have nowhere to go: in a pool of 4, Down works at positions 0 to 2 and Up at 1 to
    // 3.
    if (ClickIf(key.index < PoolSize() - 1, icon::Down)) Down(key);
    if (ClickIf(key.index > 0, icon::Up)) Up(key);
    InspectPosition(owner, key);
    krin::nl();
  }
  return changed;
}

void RuzedeZezoModulesPool::InspectPosition(CombatCharacter& owner,
                                            const ModulePoolKeyStruct& key) {
  const auto module = owner.GetModulePrototype(key);
  // Returns before the state lookup, so the code below can count on a module in this position.
  if (!module) return krin::write("SKIP (no Module)");

  const auto state = owner.GetModuleState(key);
  if (const int cooldown = state->SelectedActionState()->cooldown; cooldown > 0) {
    krin::write(icon::Warning);
    krin::write(BwUtils::F("CD: {0}", cooldown));
  }
  // Writes straight into the selection, which lasts until AutoSelectAttack next finds a usable
  // action for this module.
  krin::select_Index(state->SelectedAction.index, module->effects);
  krin::write(BwUtils::F("[{0}] {1}", (*this)[key].index, module->name));
  // Stores the module key rather than the position, so the detail view stays with the module if
  // the order changes.
  if (krin::Click(icon::Enter)) _inspectedModuleIndex = (*this)[key];
}

bool ModuleState::Inspect() {
  const krin::ChangeWatch changed;
  // Both modifiers are read through operator[] and only displayed; the lists below can be edited.
  krin::nl(BwUtils::F("Damage Mod: {0}", (*this)[Stat::damageMod]));
  krin::nl(BwUtils::F("Accuracy Mod: {0}", (*this)[Stat::accuracyMod]));
  krin::edit_List("Actions", _actionStates, _inspectedAction).nl();
  krin::edit_List("Status Effects", statusEffects, _inspectedStatusEffect).nl();
  return changed;
}

bool ModuleActionState::Inspect() {
  // The edit is held within limits::kAmount, while the target below is display only.
  const bool changed = EditWithin("Cooldown", cooldown, limits::kAmount).nl();
  krin::nl(BwUtils::F("Targeted Module: {0}", _targetedModule));
  return changed;
}

}  // namespace morvaine
