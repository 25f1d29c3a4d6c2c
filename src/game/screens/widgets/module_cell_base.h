#pragma once

#include <vector>

#include "game/screens/widgets/action_view.h"
#include "utilities/rect_transform_tilt.h"

namespace morvaine {

/// A view of one module. It tilts as it moves and under the pointer.
class ModulesListElementBase : public SimpleListElementBase<ModuleId> {
 public:
  /// The copies that the player owns.
  int Purchased() const;
  /// The slots that hold the module.
  virtual int Equipped() const;
  virtual void SetEquipped(int count);
  /// Every copy owned is in a slot.
  bool IsEquipped() const { return Equipped() > 0 && Equipped() >= Purchased(); }
  static bool GotEmptyModuleSlots();

  /// Opens the module's details.
  void OnInfoButtonClick() const;

  Ref<RectTransform> tiltTransform;  ///< The element's own, unless set.

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  BwEngine::RectTransformTiltMgmt tiltMgmt;
};

/// A module's card: its art, name and colour, and its two actions.
class MorvaineModuleCellBase : public ModulesListElementBase {
 public:
  void Fill(const ModuleId& module) override;
  virtual Color GetModuleColor() const;

  Ref<Label> Name;
  Ref<Image> moduleSprite;
  Ref<ModulesListElementActionView> baseAttack;
  Ref<ModulesListElementActionView> ultAttack;
  std::vector<Ref<Graphic>> graphicsToColor;  ///< They keep their alpha.
};

/// The card in a mob's details, which holds still.
class MobModuleCard final : public MorvaineModuleCellBase {
  void OnFrame() override {}
};

}  // namespace morvaine
