#pragma once

#include "engine/ui/toggle.h"
#include "game/screens/base/shop_cells.h"
#include "game/screens/base/top_panel.h"

namespace morvaine {

/// The vessels that can be bought, or those that are owned.
class MorvaineShopRevuraes final : public SimpleListFillerBase<MorvaineShopRevuraCell> {
 public:
  void Fill() override;
};

/// The modules that can be bought, or those that are owned.
class MorvaineShopModules final : public SimpleListFillerBase<MorvaineShopModuleCell> {
 public:
  void Fill() override;
};

/// Buys and sells vessels and modules, at one price both ways.
class MorvaineShop final : public MorvaineBehaviourBase {
 public:
  enum class ActionType { Buy, Sell };
  enum class ContentTab { Revuraes, Modules };

  void Fill() const;
  bool IsSelling() const { return action == ActionType::Sell; }

  void BeforeOpen();
  void SetModules() { Show(action, ContentTab::Modules); }
  void SetRevuraes() { Show(action, ContentTab::Revuraes); }
  void SetBuy() { Show(ActionType::Buy, tab); }
  void SetSell() { Show(ActionType::Sell, tab); }
  void CloseClick() const;

  Ref<TopPanel> topPanel;
  Ref<MorvaineShopRevuraes> revuraes;
  Ref<MorvaineShopModules> modules;
  Ref<Toggle> buyToggle, sellToggle, moduleToggle, revuraToggle;
  ActionType action = ActionType::Buy;
  ContentTab tab = ContentTab::Modules;

 private:
  void Show(ActionType newAction, ContentTab newTab);
};

}  // namespace morvaine
