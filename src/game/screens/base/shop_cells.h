#pragma once

#include "game/screens/widgets/blur_then_show.h"
#include "game/screens/widgets/button_sounds.h"
#include "game/screens/widgets/module_cell_base.h"
#include "game/screens/widgets/revura_card.h"

namespace morvaine {

class MorvaineShopRevuraCell final : public RevuraCellBase {
 public:
  void Fill(const RevuraId& id) override;
  /// Buys or sells, as the shop is set.
  void OnClick() override;

  Ref<Label> price;
  Ref<Label> tradeVerb;  ///< Says whether the button buys or sells.
  Ref<MorvaineButton> button;
  Ref<Label> equippedText;
  Ref<Graphic> greenUnderlay;
};

class MorvaineShopModuleCell : public MorvaineModuleCellBase {
 public:
  void Fill(const ModuleId& id) override;
  /// Buys or sells one copy, as the shop is set.
  void OnClick() override;
  void ShowDetailsClick() const { OnInfoButtonClick(); }

  Ref<Label> actionButton;
  Ref<Label> tradeVerb;        ///< Says whether the button buys or sells.
  Ref<MorvaineButton> button;  ///< Shows only while the shop is open.
  Ref<Label> equippedText;     ///< Optional.
};

/// One module's card and description, in a modal panel that filling opens.
class MorvaineShopModuleDetails final : public MorvaineShopModuleCell {
 public:
  void Fill(const ModuleId& id) override;
  /// Trades as a cell does, then shows the new count, and a button that the cash or the last
  /// copy no longer allows as one that cannot be pressed.
  void OnClick() override;
  void ExitClick() const { blurAndShow->FadeAway(); }

  Ref<Label> detailsText;
  Ref<Label> ruleText;  ///< Optional; says how the ultimate fires.
  Ref<MorvaineBlurThenShow> blurAndShow;

 private:
  void FillCard(const ModuleId& id);
};

}  // namespace morvaine
