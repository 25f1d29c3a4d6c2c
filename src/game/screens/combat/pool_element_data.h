#pragma once

#include <memory>

#include "engine/math/color.h"
#include "game/model/combat/module_keys.h"
#include "game/model/service_access.h"

namespace morvaine {

class MorvainePoolElementBase;
class MorvaineReorderableListUiBase;

/// What a row tells a card about itself. Its questions are put to the combat service each time.
struct PoolElementData final : IKRIN {
  enum class CellStateColor {
    Used,
    NextInQueue,
    InQueue,
    Arranging,
    BlockedFromTargeting,
    CanBeTargeted,
    CurrentlyTargeted,
    IAmTargeting,
  };

  bool IsPlayer() const { return modulePoolKey.isPlayer; }
  int MyTurnIndex() const { return modulePoolKey.index; }
  /// Null while the key is unset.
  CombatCharacter* Character() const;
  CombatCharacter& OpponentCharacter() const;

  morvaine::ModuleStateKey ModuleStateKey() const;
  /// These are null where the key names no such thing.
  std::shared_ptr<morvaine::ModuleState> ModuleState() const;
  std::shared_ptr<morvaine::ModulePrototype> ModulePrototype() const;
  std::shared_ptr<ModuleActionPrototype> ActionPrototype() const;

  bool ThisTurn() const { return modulePoolKey.IsThisTurn(); }
  bool IsCurrent() const { return modulePoolKey.IsCurrentAction(); }
  bool IsUsed() const { return modulePoolKey.IsUsed(); }

  // These three are false unless the player is being asked for a target.
  bool CanBeTarget() const;
  bool CurrentlyTargeted() const;
  bool AmICurrentTargeter() const;

  /// What `StateColor` should be now.
  CellStateColor CurrentState() const;
  Color GetStateColor(bool isPlayer) const;

  bool Inspect() override;

  Ref<MorvaineReorderableListUiBase> parentList;
  Ref<MorvainePoolElementBase> modulePanel;
  ModulePoolKeyStruct modulePoolKey;
  ModuleActionId moduleActionKey;   ///< Set only for a view of one action,
  ActionInModuleIndex ActionIndex;  ///< as is this.
  CellStateColor StateColor = CellStateColor::Used;
};

}  // namespace morvaine
