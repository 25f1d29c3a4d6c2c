#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/presentation/behaviour_base.h"
#include "game/screens/combat/pool_element_data.h"

namespace morvaine {

/// One action's row on a prototype card.
class ModuleAttackCell final : public MorvaineBehaviourBase {
 public:
  void UpdateLayout(const PoolElementData& poolData);
  /// Selects the action, where the tuning lets the player choose.
  void OnClick() const;

  bool IsPlayer() const;
  /// An enemy's actions are unknown until its mob has been researched.
  bool IsResearched() const;
  void SearchForTarget() const {}

  Ref<Image> icon;
  Ref<Label> Description;
  Ref<Label> CooldownTurn;
  Ref<Graphic> SelectionIcon;
  bool canSetSelected = false;
  bool iAmTargetSelectionSource = false;

 private:
  std::shared_ptr<Sprite> IconOf(const ModuleActionPrototype& action) const;

  PoolElementData _poolData;
};

}  // namespace morvaine
