#pragma once

#include <memory>

#include "game/screens/widgets/button_sounds.h"
#include "game/screens/widgets/module_cell_base.h"

namespace morvaine {

/// One owned copy of a module. The save game only counts the equipped copies, so the cards remember
/// among themselves which ones were tapped.
class GarageModule final : public MorvaineModuleCellBase {
 public:
  using MorvaineModuleCellBase::Fill;
  void Fill(const ModuleId& id, int copy);
  /// Equips or unequips this copy.
  void OnClick() override;

  bool IAmEquipped() const;
  void SetEquipped(int count) override;

  Ref<Label> actionButtonText;
  Ref<MorvaineButton> actionButton;
  Ref<Image> OnEquippedOverlay;

 private:
  /// The remembered copies, unless copies were bought, sold or unequipped elsewhere since.
  std::vector<int>* KnownCopies(int equippedCount) const;

  int _uniqueUndex = 0;
};

/// One of the vessel's slots. A tap takes a copy of its module out.
class EquippedModuleCell final : public ModulesListElementBase {
 public:
  void Fill(const ModuleId& id) override;
  void OnClick() override;
  std::shared_ptr<ModulePrototype> Prototype() const { return mySmartId.GetEntity(); }

  Ref<Image> sprite;
  Ref<Image> plusIcon;
  std::shared_ptr<Sprite> noModuleIcon;
};

class EquippedModulesList final : public SimpleListFillerBase<EquippedModuleCell> {
 public:
  void Fill() override;
};

}  // namespace morvaine
