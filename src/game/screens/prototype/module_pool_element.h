#pragma once

#include "animation_ui/rounded_graphic.h"
#include "game/model/combat/module_state.h"
#include "game/screens/combat/pool_element_base.h"
#include "game/screens/combat/reorderable_list.h"
#include "game/screens/prototype/module_attack_cell.h"
#include "game/screens/widgets/simple_list.h"

namespace morvaine {

/// A status effect on a module, and the turns that it has left.
class ModuleAppliedEffectCell final : public MorvaineBehaviourBase {
 public:
  void Fill(const AppliedStatusEffectState& state);

  Ref<Image> image;
  Ref<Label> cooldown;

 private:
  AppliedStatusEffectState _actionState;
};

class ModuleStatEffects final : public SimpleListFillerBase<ModuleAppliedEffectCell> {
 public:
  void Fill() override {}
  /// Null gives no cells.
  void Fill(const ModuleState* state);
  Ref<ModuleAppliedEffectCell> operator[](const AppliedEffectIndex& effect) const;
};

/// A column of prototype cards.
class ReorderableListPrototype final : public MorvaineReorderableListUiBase {};

namespace Prototype {

/// A card that spells out everything about its module.
class ModulePoolElement final : public MorvainePoolElementBase {
 public:
  void Fill(const PoolElementData& data) override;
  Vec2 GetTargetPosition() const override;
  /// Downward is positive.
  int InsertIndexOffset() const override;

  /// Makes action rows, or destroys the oldest ones.
  void SetCount(int count);
  Ref<ModuleAttackCell> operator[](const ActionInModuleIndex& action) const;
  Ref<ModuleAppliedEffectCell> operator[](const AppliedEffectIndex& effect) const {
    return (*moduleStatEffects)[effect];
  }

  Ref<SceneObject> warning;
  Ref<ModuleStatEffects> moduleStatEffects;
  Ref<Label> statDescription;
  Ref<SceneObject> AttacksParent;
  Ref<SceneObject> dragArea;
  Ref<RoundedGraphic> BackgroundPanelShape;
  std::vector<Ref<ModuleAttackCell>> AttckCells;
  morvaine::Template<ModuleAttackCell> Template;

 private:
  void OnFrame() override;
  void FillActions();
  void ShapeCorners() const;
};

}  // namespace Prototype
}  // namespace morvaine
