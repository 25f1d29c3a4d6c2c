#pragma once

#include "game/screens/combat/pool_element_data.h"
#include "game/screens/widgets/module_cell_base.h"

namespace morvaine {

/// An action as it stands in the fight: whether it is the one that fires, its cooldown, and its
/// numbers under the module's status effects.
class MorvaineModuleAttackState final : public ModulesListElementActionView {
 public:
  void FillState(const ModulePoolKeyStruct& key, const ActionInModuleIndex& actionIndex) override;
  void SetEmpty() override;
  /// `FillState` shows them.
  void FillStats() override {}

  Ref<Graphic> moduleInactiveOverlay;
  Ref<Image> selectionOutline;
  Ref<Image> cooldownGraphic;
  Ref<Label> cooldownTurnsLeft;
};

/// The face of a combat card.
class DungeonCombatModuleInfo final : public MorvaineModuleCellBase {
 public:
  using MorvaineModuleCellBase::Fill;
  void Fill(const ModuleId& module, const PoolElementData& poolData);
  Color GetModuleColor() const override;

 private:
  PoolElementData _myPoolData;
};

}  // namespace morvaine
