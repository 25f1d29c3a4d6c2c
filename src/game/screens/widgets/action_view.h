#pragma once

#include <memory>

#include "game/model/combat/module_keys.h"
#include "game/screens/widgets/action_stat_cell.h"
#include "game/screens/widgets/simple_list.h"

namespace morvaine {

/// One action on a module's card.
class ModulesListElementActionView : public SimpleListFillerBase<ModuleActionStatCell> {
 public:
  /// Ids that do not resolve empty the view.
  void Fill(const ModuleId& module, const ModuleActionId& action, bool isUlt);
  void Fill() override;
  void SetCount(int count) override;

  /// For a view that follows the action through a fight.
  virtual void FillState(const ModulePoolKeyStruct& /*key*/,
                         const ActionInModuleIndex& /*actionIndex*/) {}
  virtual void SetEmpty();
  virtual void FillStats() { FillStatLines(0, 0); }

  Ref<Image> icon;            ///< Optional.
  Ref<Label> armedStateText;  ///< Optional.
  std::shared_ptr<ModuleActionPrototype> prot;
  std::shared_ptr<ModulePrototype> moduleProt;

 protected:
  /// Four lines: the effect, then the chance, duration and cooldown as far as the action has them.
  /// The modifiers are the sums of those on the module.
  void FillStatLines(int damageMod, int accuracyMod);

 private:
  bool _isUlt = false;
};

}  // namespace morvaine
