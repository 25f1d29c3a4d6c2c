#pragma once

// A module has two addresses, which are different numbers: its index in its owner's module list,
// a `ModuleStateKey`, which the save game uses too and so lives beside the module's prototype, and
// its position in its owner's turn order, the pool.

#include <memory>
#include <string>

#include "game/model/content/module_prototype.h"
#include "utilities/interfaces.h"

namespace morvaine {

class CombatCharacter;
class ModuleActionState;
class ModuleState;

/// A position in one side's turn order. Its questions are about the combat service's fight.
struct ModulePoolKeyStruct final : IGotDisplayName {
  ModulePoolKeyStruct() = default;
  ModulePoolKeyStruct(int position, bool isPlayer)
      : isPlayer(isPlayer), index(position), isSet(true) {}
  ModulePoolKeyStruct(int position, const CombatCharacter& character);

  /// False when either is unset.
  bool SameAs(const ModulePoolKeyStruct& other) const {
    return isSet && other.isSet && isPlayer == other.isPlayer && index == other.index;
  }

  /// Null outside the pool.
  std::shared_ptr<morvaine::ModuleState> ModuleState() const;
  /// Null also where the side has no module.
  std::shared_ptr<morvaine::ModulePrototype> ModulePrototype() const;

  /// This position is being played, by either side.
  bool IsThisTurn() const;
  /// This position is being played by this side.
  bool IsCurrentAction() const;
  /// This slot has had its turn in this round.
  bool IsUsed() const;

  /// Whether the action is usable, cooled down and not stunned. Null arguments are looked up.
  bool CanAttack(const ActionInModuleIndex& actionIndex,
                 std::shared_ptr<morvaine::ModuleState> moduleState = nullptr,
                 std::shared_ptr<ModuleActionState> actionState = nullptr,
                 std::shared_ptr<morvaine::ModulePrototype> moduleProt = nullptr,
                 std::shared_ptr<ModuleActionPrototype> actionProt = nullptr) const;

  std::string NameForDisplayKRIN() const override;

  bool isPlayer = false;
  int index = 0;
  bool isSet = false;
};

/// A position in a module's `statusEffects`.
struct AppliedEffectIndex final : SafeIndexBase {
  AppliedEffectIndex() = default;
  explicit AppliedEffectIndex(int index) : SafeIndexBase(index) {}
};

}  // namespace morvaine
